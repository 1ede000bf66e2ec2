#include "ImageReader.h"

#include "CStringArray.h"
#include "Utf8.h"
#include "disc/TextCase.h"
#include "native/NativePath.h"
#include "ReadInParts.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>
#include <string>
#include <unordered_map>
#include <udfread/blockinput.h>
#include <udfread/udfread.h>

struct CFileHead {
    CString strPath;  // below the image's top, with "/" between names
    uint64_t nFileSize;
    CArray<BYTE> bytes;
};

namespace {

// The first bytes kept of each file at the top: more than a program's
// headers, an autorun.inf or a settings file of a few thousand documents take.
const size_t kHeadBytes = 64 * 1024;
const size_t kArchiveBlock = 64 * 1024;
// Every entry of a folder takes at least this many bytes of the image, which
// bounds the entries of an image whose folders are made to loop.
const uint64_t kMinEntryBytes = 32;

// libarchive turns Joliet's and Rock Ridge's names into the locale's
// multibyte text: a UTF-8 locale for this thread while the reader runs, so
// that no name is lost in the C locale (ARCHIVE_WARN there).
class CUtf8Locale {
public:
    CUtf8Locale() : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", (locale_t)0))
    {
        m_previous = m_locale != (locale_t)0 ? uselocale(m_locale) : (locale_t)0;
    }
    ~CUtf8Locale()
    {
        if (m_locale != (locale_t)0) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }

private:
    locale_t m_locale;
    locale_t m_previous;
};

// One pass of libarchive over the ISO 9660 side of the image, reading it
// through the image's bytes: seeking past what it does not need.
class CIsoArchive {
public:
    CIsoArchive(CImageBytes& bytes, uint64_t nImageBytes, ImageTree tree)
        : m_bytes(bytes), m_nImageBytes(nImageBytes), m_nPosition(0), m_pArchive(archive_read_new())
    {
        archive_read_support_format_iso9660(m_pArchive);
        // Windows ignores Rock Ridge; Joliet is read unless the plain names are asked for.
        archive_read_set_options(m_pArchive, tree == kTreeJoliet     ? "iso9660:!rockridge"
                                             : tree == kTreeIso9660 ? "iso9660:!rockridge,iso9660:!joliet"
                                                                    : "iso9660:!joliet");
        archive_read_set_read_callback(m_pArchive, Read);
        archive_read_set_seek_callback(m_pArchive, Seek);
        archive_read_set_skip_callback(m_pArchive, Skip);
        archive_read_set_callback_data(m_pArchive, this);
        // Without its buffer the pass reads nothing: the tree is reported as unreadable.
        m_bOpen = m_buffer.SetSize(kArchiveBlock) && archive_read_open1(m_pArchive) == ARCHIVE_OK;
    }
    ~CIsoArchive() { archive_read_free(m_pArchive); }

    // The next entry: true with its path (folders without their final "/"),
    // false at the end or, with strProblem, on damage.
    bool Next(CString& strPath, bool& bFolder, uint64_t& nSize, CString& strProblem)
    {
        if (!m_bOpen) {
            strProblem = GetError();
            return false;
        }
        struct archive_entry* pEntry = nullptr;
        int nResult = archive_read_next_header(m_pArchive, &pEntry);
        if (nResult == ARCHIVE_EOF)
            return false;
        const char* pszPath = nResult == ARCHIVE_OK || nResult == ARCHIVE_WARN ? archive_entry_pathname_utf8(pEntry)
                                                                                : nullptr;
        if (pszPath == nullptr) {
            strProblem = nResult == ARCHIVE_OK || nResult == ARCHIVE_WARN ? CString(u"a name cannot be read")
                                                                           : GetError();
            return false;
        }
        size_t nLength = strlen(pszPath);
        while (nLength > 0 && pszPath[nLength - 1] == '/')
            --nLength;
        ConvertUtf8ToUtf16(pszPath, int(nLength), strPath);
        bFolder = archive_entry_filetype(pEntry) == AE_IFDIR;
        int64_t nEntrySize = archive_entry_size(pEntry);
        nSize = bFolder || nEntrySize < 0 ? 0 : uint64_t(nEntrySize);
        return true;
    }

    // Reads the current entry's data from its start: up to nBytes from
    // nOffset on, the bytes before it read and dropped.
    bool ReadData(uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead)
    {
        nRead = 0;
        BYTE dropped[4096];
        for (uint64_t nDone = 0; nDone < nOffset;) {
            size_t nPart = nOffset - nDone < sizeof(dropped) ? size_t(nOffset - nDone) : sizeof(dropped);
            la_ssize_t n = archive_read_data(m_pArchive, dropped, nPart);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            nDone += uint64_t(n);
        }
        return ReadInParts(pBuffer, nBytes, nRead,
                           [this](BYTE* p, size_t nLeft) { return archive_read_data(m_pArchive, p, nLeft); });
    }

private:
    CIsoArchive(const CIsoArchive&) = delete;
    CIsoArchive& operator=(const CIsoArchive&) = delete;

    CString GetError()
    {
        const char* pszError = archive_error_string(m_pArchive);
        CString str;
        if (pszError != nullptr)
            ConvertUtf8ToUtf16(pszError, int(strlen(pszError)), str);
        return str.IsEmpty() ? CString(u"its ISO 9660 file system cannot be read") : str;
    }

    static la_ssize_t Read(struct archive*, void* pData, const void** ppBuffer)
    {
        CIsoArchive& self = *static_cast<CIsoArchive*>(pData);
        uint64_t nLeft = self.m_nImageBytes - self.m_nPosition;
        size_t nBytes = nLeft < kArchiveBlock ? size_t(nLeft) : kArchiveBlock;
        *ppBuffer = self.m_buffer.GetData();
        if (nBytes == 0)
            return 0;
        if (!self.m_bytes.ReadImage(self.m_nPosition, self.m_buffer.GetData(), nBytes))
            return ARCHIVE_FATAL;
        self.m_nPosition += nBytes;
        return la_ssize_t(nBytes);
    }

    static la_int64_t Skip(struct archive*, void* pData, la_int64_t nRequest)
    {
        CIsoArchive& self = *static_cast<CIsoArchive*>(pData);
        uint64_t nLeft = self.m_nImageBytes - self.m_nPosition;
        uint64_t nSkip = nRequest < 0 ? 0 : uint64_t(nRequest) < nLeft ? uint64_t(nRequest) : nLeft;
        self.m_nPosition += nSkip;
        return la_int64_t(nSkip);
    }

    static la_int64_t Seek(struct archive*, void* pData, la_int64_t nOffset, int nWhence)
    {
        CIsoArchive& self = *static_cast<CIsoArchive*>(pData);
        int64_t nBase = nWhence == SEEK_SET ? 0 : nWhence == SEEK_CUR ? int64_t(self.m_nPosition)
                                                                      : int64_t(self.m_nImageBytes);
        if ((nOffset < 0 && -nOffset > nBase) || (nOffset > 0 && uint64_t(nOffset) > self.m_nImageBytes - nBase))
            return ARCHIVE_FATAL;
        self.m_nPosition = uint64_t(nBase + nOffset);
        return la_int64_t(self.m_nPosition);
    }

    CImageBytes& m_bytes;
    uint64_t m_nImageBytes;
    uint64_t m_nPosition;
    CArray<BYTE> m_buffer;
    struct archive* m_pArchive;
    bool m_bOpen;
};

// libudfread's block input over the image's bytes.
struct CUdfInput {
    udfread_block_input input;
    CImageBytes* pBytes;
    uint64_t nImageBytes;
};

int ReadUdfBlocks(udfread_block_input* pInput, uint32_t nLba, void* pBuffer, uint32_t nBlocks, int)
{
    CUdfInput* pUdf = reinterpret_cast<CUdfInput*>(pInput);
    uint64_t nOffset = uint64_t(nLba) * UDF_BLOCK_SIZE;
    if (nOffset >= pUdf->nImageBytes)
        return 0;
    uint64_t nAvailable = (pUdf->nImageBytes - nOffset) / UDF_BLOCK_SIZE;
    uint32_t nRead = nBlocks < nAvailable ? nBlocks : uint32_t(nAvailable);
    if (!pUdf->pBytes->ReadImage(nOffset, static_cast<BYTE*>(pBuffer), size_t(nRead) * UDF_BLOCK_SIZE))
        return -1;
    return int(nRead);
}

uint32_t GetUdfSize(udfread_block_input* pInput)
{
    CUdfInput* pUdf = reinterpret_cast<CUdfInput*>(pInput);
    uint64_t nBlocks = pUdf->nImageBytes / UDF_BLOCK_SIZE;
    return nBlocks < 0xFFFFFFFF ? uint32_t(nBlocks) : 0xFFFFFFFF;
}

int CloseUdfInput(udfread_block_input* pInput)
{
    delete reinterpret_cast<CUdfInput*>(pInput);
    return 0;
}

// A path below the image's top as the libraries name it: "/" between names.
CString GetImagePath(const CDiscNode* pNode)
{
    CString strPath = GetDiscPath(pNode);
    strPath.Replace(u'\\', u'/');
    return strPath;
}

// Adds an entry of the ISO tree by its path, with every folder above it
// that is not there yet. Folders are found by their path in a hash table,
// in whatever order the entries arrive.
class CTreeBuilder {
public:
    explicit CTreeBuilder(CDiscTree& disc) : m_disc(disc) {}

    void Add(const CString& strPath, bool bFolder, uint64_t nSize)
    {
        int iSlash = strPath.ReverseFind(u'/');
        CDiscNode* pFolder = FindFolder(iSlash >= 0 ? CString(strPath.GetString(), iSlash) : CString());
        CString strName = strPath.Mid(iSlash + 1);
        if (!bFolder) {
            m_disc.AddChild(pFolder, strName, false, nSize);
        } else if (m_folders.find(GetKey(strPath)) == m_folders.end()) {
            m_folders[GetKey(strPath)] = m_disc.AddChild(pFolder, strName, true, 0);
        }
    }

private:
    static std::u16string GetKey(const CString& strPath)
    {
        return std::u16string(strPath.GetString(), size_t(strPath.GetLength()));
    }

    // The folder at the path, made with those above it when not there yet:
    // a loop, so that a deep path costs heap, not stack.
    CDiscNode* FindFolder(const CString& strFolder)
    {
        CStringArray astrMissing;
        CDiscNode* pFolder = m_disc.GetRoot();
        for (CString strPath = strFolder; !strPath.IsEmpty();) {
            auto found = m_folders.find(GetKey(strPath));
            if (found != m_folders.end()) {
                pFolder = found->second;
                break;
            }
            astrMissing.Add(strPath);
            int iSlash = strPath.ReverseFind(u'/');
            strPath = iSlash >= 0 ? CString(strPath.GetString(), iSlash) : CString();
        }
        for (INT_PTR i = astrMissing.GetSize() - 1; i >= 0; --i) {
            const CString& strPath = astrMissing[i];
            pFolder = m_disc.AddChild(pFolder, strPath.Mid(strPath.ReverseFind(u'/') + 1), true, 0);
            m_folders[GetKey(strPath)] = pFolder;
        }
        return pFolder;
    }

    CDiscTree& m_disc;
    std::unordered_map<std::u16string, CDiscNode*> m_folders;
};

// A folder of the UDF tree still to list.
struct CUdfFolder {
    UDFDIR* pDir;
    CDiscNode* pNode;
};

}  // namespace

CImageReader::CImageReader(CImageBytes& bytes, uint64_t nImageBytes)
    : m_bytes(bytes), m_systems(), m_pUdf(nullptr)
{
    m_systems.nImageBytes = nImageBytes;
}

ImageFault CImageReader::Open()
{
    return ReadImageSystems(m_bytes, m_systems.nImageBytes, m_systems);
}

CImageReader::~CImageReader()
{
    if (m_pUdf != nullptr)
        udfread_close(m_pUdf);
}

bool CImageReader::ReadTree(ImageTree tree, CDiscTree& disc, CString& strProblem)
{
    bool bRead = tree == kTreeUdf ? ReadUdfTree(disc, strProblem) : ReadIsoTree(tree, disc, strProblem);
    disc.Seal();
    return bRead;
}

bool CImageReader::OpenUdf(CString& strProblem)
{
    if (m_pUdf != nullptr)
        return true;
    CUdfInput* pInput = new CUdfInput{{CloseUdfInput, ReadUdfBlocks, GetUdfSize}, &m_bytes, m_systems.nImageBytes};
    m_pUdf = udfread_init();
    // udfread_open_input takes the input over only when it succeeds.
    if (m_pUdf == nullptr || udfread_open_input(m_pUdf, &pInput->input) < 0) {
        delete pInput;
        if (m_pUdf != nullptr)
            udfread_close(m_pUdf);
        m_pUdf = nullptr;
        strProblem = u"its UDF file system is damaged, or of a kind that libudfread does not read (mount the image "
                     u"on Windows and check its drive instead)";
        return false;
    }
    return true;
}

bool CImageReader::ReadUdfTree(CDiscTree& disc, CString& strProblem)
{
    if (!OpenUdf(strProblem))
        return false;
    CArray<CUdfFolder> aPending;
    UDFDIR* pRoot = udfread_opendir(m_pUdf, "/");
    if (pRoot == nullptr) {
        strProblem = u"the top folder of its UDF file system cannot be read";
        return false;
    }
    aPending.Add(CUdfFolder{pRoot, disc.GetRoot()});
    uint64_t nEntries = 0;
    uint64_t nMaxEntries = m_systems.nImageBytes / kMinEntryBytes;
    bool bRead = true;
    while (!aPending.IsEmpty()) {
        CUdfFolder folder = aPending.RemoveLast();
        struct udfread_dirent entry;
        while (bRead && udfread_readdir(folder.pDir, &entry) != nullptr) {
            if (strcmp(entry.d_name, ".") == 0 || strcmp(entry.d_name, "..") == 0)
                continue;
            if (++nEntries > nMaxEntries) {
                strProblem = u"the folders of its UDF file system loop";
                bRead = false;
                break;
            }
            CString strName;
            ConvertUtf8ToUtf16(entry.d_name, int(strlen(entry.d_name)), strName);
            if (entry.d_type == UDF_DT_DIR) {
                UDFDIR* pDir = udfread_opendir_at(folder.pDir, entry.d_name);
                CDiscNode* pNode = disc.AddChild(folder.pNode, strName, true, 0);
                if (pDir != nullptr)
                    aPending.Add(CUdfFolder{pDir, pNode});
            } else {
                UDFFILE* pFile = udfread_file_openat(folder.pDir, entry.d_name);
                int64_t nSize = pFile != nullptr ? udfread_file_size(pFile) : 0;
                if (pFile != nullptr)
                    udfread_file_close(pFile);
                disc.AddChild(folder.pNode, strName, false, nSize > 0 ? uint64_t(nSize) : 0);
            }
        }
        udfread_closedir(folder.pDir);
    }
    return bRead;
}

bool CImageReader::ReadIsoTree(ImageTree tree, CDiscTree& disc, CString& strProblem)
{
    CUtf8Locale locale;
    // The files at the top of the tree Windows reads keep their first bytes,
    // since libarchive reads a file's data only on the pass that meets it.
    bool bKeepHeads = tree == ChooseWindowsTree(m_systems);
    if (bKeepHeads)
        m_heads.RemoveAll();
    CIsoArchive archive(m_bytes, m_systems.nImageBytes, tree);
    CTreeBuilder builder(disc);
    CString strPath;
    bool bFolder = false;
    uint64_t nSize = 0;
    while (archive.Next(strPath, bFolder, nSize, strProblem)) {
        if (strPath.IsEmpty() || strPath == u".")
            continue;
        builder.Add(strPath, bFolder, nSize);
        if (bKeepHeads && !bFolder && strPath.Find(u'/') < 0) {
            CFileHead* pHead = m_heads.Add(new CFileHead{strPath, nSize, {}});
            size_t nRead = 0;
            // Without the memory the head stays empty, and reading the file takes a pass of its own.
            if (!pHead->bytes.SetSize(nSize < kHeadBytes ? INT_PTR(nSize) : INT_PTR(kHeadBytes)) ||
                !archive.ReadData(0, pHead->bytes.GetData(), size_t(pHead->bytes.GetSize()), nRead))
                nRead = 0;
            pHead->bytes.Truncate(INT_PTR(nRead));
        }
    }
    return strProblem.IsEmpty();
}

bool CImageReader::FindShortenedName(CString& strRockRidge, CString& strIso9660)
{
    if (!m_systems.bRockRidge)
        return false;
    CUtf8Locale locale;
    CIsoArchive rockRidge(m_bytes, m_systems.nImageBytes, kTreeRockRidge);
    CIsoArchive iso9660(m_bytes, m_systems.nImageBytes, kTreeIso9660);
    CString strLong, strShort, strProblem;
    bool bFolder = false;
    uint64_t nSize = 0;
    // Both passes meet the entries in the order of the image. A file is the
    // better example: the first folder only when no file differs.
    while (rockRidge.Next(strLong, bFolder, nSize, strProblem) && iso9660.Next(strShort, bFolder, nSize, strProblem)) {
        strLong = strLong.Mid(strLong.ReverseFind(u'/') + 1);
        strShort = strShort.Mid(strShort.ReverseFind(u'/') + 1);
        // Letter case alone keeps a name that Windows finds.
        if (CompareFolded(strLong, strShort) == 0 || (bFolder && !strRockRidge.IsEmpty()))
            continue;
        strRockRidge = strLong;
        strIso9660 = strShort;
        if (!bFolder)
            return true;
    }
    return !strRockRidge.IsEmpty();
}

bool CImageReader::ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                            uint64_t& nFileSize)
{
    nRead = 0;
    nFileSize = 0;
    CString strPath = GetImagePath(pFile);
    if (ChooseWindowsTree(m_systems) == kTreeUdf)
        return ReadUdfPart(strPath, nOffset, pBuffer, nBytes, nRead, nFileSize);
    return ReadIsoPart(strPath, nOffset, pBuffer, nBytes, nRead, nFileSize);
}

bool CImageReader::ReadUdfPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                               uint64_t& nFileSize)
{
    CString strProblem;
    if (!OpenUdf(strProblem))
        return false;
    UDFFILE* pFile = udfread_file_open(m_pUdf, CNativePath(u"/" + strPath).Get());
    if (pFile == nullptr)
        return false;
    int64_t nSize = udfread_file_size(pFile);
    bool bRead = nSize >= 0;
    if (bRead) {
        nFileSize = uint64_t(nSize);
        if (nOffset < nFileSize) {
            bRead = udfread_file_seek(pFile, int64_t(nOffset), UDF_SEEK_SET) == int64_t(nOffset) &&
                    ReadInParts(pBuffer, nBytes, nRead,
                                [pFile](BYTE* p, size_t nLeft) { return udfread_file_read(pFile, p, nLeft); });
        }
    }
    udfread_file_close(pFile);
    return bRead;
}

bool CImageReader::ReadIsoPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                               uint64_t& nFileSize)
{
    for (INT_PTR i = 0; i < m_heads.GetSize(); ++i) {
        const CFileHead& head = m_heads[i];
        if (head.strPath != strPath)
            continue;
        nFileSize = head.nFileSize;
        uint64_t nHead = uint64_t(head.bytes.GetSize());
        if (nOffset + nBytes > nHead && nHead < head.nFileSize)
            break;
        for (uint64_t iByte = nOffset; iByte < nHead && nRead < nBytes; ++iByte)
            pBuffer[nRead++] = head.bytes[INT_PTR(iByte)];
        return true;
    }
    // Past the first bytes, or below the top: a pass of its own to the file.
    CUtf8Locale locale;
    CIsoArchive archive(m_bytes, m_systems.nImageBytes, ChooseWindowsTree(m_systems));
    CString strEntry, strProblem;
    bool bFolder = false;
    uint64_t nSize = 0;
    while (archive.Next(strEntry, bFolder, nSize, strProblem)) {
        if (!bFolder && strEntry == strPath) {
            nFileSize = nSize;
            return archive.ReadData(nOffset, pBuffer, nBytes, nRead);
        }
    }
    return false;
}
