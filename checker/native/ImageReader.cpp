// The native disc image reader: the UDF or ISO 9660 reader, as the image calls for.
#include "ImageReader.h"

namespace {

// A path below the image's top as the libraries name it: "/" between names.
CString GetImagePath(const CDiscNode* pNode)
{
    CString strPath = GetDiscPath(pNode);
    strPath.Replace(u'\\', u'/');
    return strPath;
}

}  // namespace

CImageReader::CImageReader(CImageBytes& bytes, uint64_t nImageBytes)
    : m_bytes(bytes), m_systems(), m_udf(bytes, nImageBytes), m_iso(bytes, nImageBytes)
{
    m_systems.nImageBytes = nImageBytes;
}

ImageFault CImageReader::Open()
{
    return ReadImageSystems(m_bytes, m_systems.nImageBytes, m_systems);
}

bool CImageReader::ReadTree(ImageTree tree, CDiscTree& disc, CString& strProblem)
{
    // The files at the top of the tree Windows reads keep their first bytes.
    bool bRead = tree == kTreeUdf ? m_udf.ReadTree(disc, strProblem)
                                  : m_iso.ReadTree(tree, tree == ChooseWindowsTree(m_systems), disc, strProblem);
    disc.Seal();
    return bRead;
}

bool CImageReader::FindShortenedName(CString& strRockRidge, CString& strIso9660)
{
    return m_systems.bRockRidge && m_iso.FindShortenedName(strRockRidge, strIso9660);
}

DWORD CImageReader::ReadPart(const CDiscNode* pFile, uint64_t nOffset, BYTE* pBuffer, size_t nBytes, size_t& nRead,
                            uint64_t& nFileSize)
{
    nRead = 0;
    nFileSize = 0;
    CString strPath = GetImagePath(pFile);
    ImageTree tree = ChooseWindowsTree(m_systems);
    if (tree == kTreeUdf)
        return m_udf.ReadPart(strPath, nOffset, pBuffer, nBytes, nRead, nFileSize);
    return m_iso.ReadPart(tree, strPath, nOffset, pBuffer, nBytes, nRead, nFileSize);
}
