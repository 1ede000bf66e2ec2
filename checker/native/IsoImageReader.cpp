// ISO 9660 with its Joliet and Rock Ridge names, read through libarchive.
#include "IsoImageReader.h"

#include "disc/TextCase.h"
#include "ImageTreeBuilder.h"
#include "ReadInParts.h"
#include "Utf8.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>
#include <string.h>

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

}  // namespace

CIsoImageReader::CIsoImageReader(CImageBytes& bytes, uint64_t nImageBytes) : m_bytes(bytes), m_nImageBytes(nImageBytes)
{
}

// Here, where CFileHead is complete.
CIsoImageReader::~CIsoImageReader() {}

bool CIsoImageReader::ReadTree(ImageTree tree, bool bKeepHeads, CDiscTree& disc, CString& strProblem)
{
    CUtf8Locale locale;
    if (bKeepHeads)
        m_heads.RemoveAll();
    CIsoArchive archive(m_bytes, m_nImageBytes, tree);
    CImageTreeBuilder builder(disc);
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

bool CIsoImageReader::FindShortenedName(CString& strRockRidge, CString& strIso9660)
{
    CUtf8Locale locale;
    CIsoArchive rockRidge(m_bytes, m_nImageBytes, kTreeRockRidge);
    CIsoArchive iso9660(m_bytes, m_nImageBytes, kTreeIso9660);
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

DWORD CIsoImageReader::ReadPart(ImageTree tree, const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes,
                               size_t& nRead, uint64_t& nFileSize)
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
        return 0;
    }
    // Past the first bytes, or below the top: a pass of its own to the file.
    CUtf8Locale locale;
    CIsoArchive archive(m_bytes, m_nImageBytes, tree);
    CString strEntry, strProblem;
    bool bFolder = false;
    uint64_t nSize = 0;
    while (archive.Next(strEntry, bFolder, nSize, strProblem)) {
        if (!bFolder && strEntry == strPath) {
            nFileSize = nSize;
            return archive.ReadData(nOffset, pBuffer, nBytes, nRead) ? 0 : ERROR_READ_FAULT;
        }
    }
    return strProblem.IsEmpty() ? ERROR_FILE_NOT_FOUND : ERROR_READ_FAULT;
}
