// UDF, read through libudfread.
#include "UdfImageReader.h"

#include "Utf8.h"
#include "native/NativePath.h"
#include "ReadInParts.h"

#include <string.h>
#include <udfread/blockinput.h>
#include <udfread/udfread.h>

namespace {

// Every entry of a folder takes at least this many bytes of the image, which
// bounds the entries of an image whose folders are made to loop.
const uint64_t kMinEntryBytes = 32;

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

// A folder of the UDF tree still to list.
struct CUdfFolder {
    UDFDIR* pDir;
    CDiscNode* pNode;
};

}  // namespace

CUdfImageReader::CUdfImageReader(CImageBytes& bytes, uint64_t nImageBytes)
    : m_bytes(bytes), m_nImageBytes(nImageBytes), m_pUdf(nullptr)
{
}

CUdfImageReader::~CUdfImageReader()
{
    if (m_pUdf != nullptr)
        udfread_close(m_pUdf);
}

bool CUdfImageReader::Open(CString& strProblem)
{
    if (m_pUdf != nullptr)
        return true;
    CUdfInput* pInput = new CUdfInput{{CloseUdfInput, ReadUdfBlocks, GetUdfSize}, &m_bytes, m_nImageBytes};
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

bool CUdfImageReader::ReadTree(CDiscTree& disc, CString& strProblem)
{
    if (!Open(strProblem))
        return false;
    CArray<CUdfFolder> aPending;
    UDFDIR* pRoot = udfread_opendir(m_pUdf, "/");
    if (pRoot == nullptr) {
        strProblem = u"the top folder of its UDF file system cannot be read";
        return false;
    }
    aPending.Add(CUdfFolder{pRoot, disc.GetRoot()});
    uint64_t nEntries = 0;
    uint64_t nMaxEntries = m_nImageBytes / kMinEntryBytes;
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

DWORD CUdfImageReader::ReadPart(const CString& strPath, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                                uint64_t& nFileSize)
{
    CString strProblem;
    if (!Open(strProblem))
        return ERROR_READ_FAULT;
    UDFFILE* pFile = udfread_file_open(m_pUdf, CNativePath(u"/" + strPath).Get());
    if (pFile == nullptr)
        return ERROR_FILE_NOT_FOUND;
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
    return bRead ? 0 : ERROR_READ_FAULT;
}
