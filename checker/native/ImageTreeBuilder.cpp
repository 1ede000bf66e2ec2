// A disc tree built from entries named by their path below the image's top.
#include "ImageTreeBuilder.h"

#include "CStringArray.h"

// Hangs each entry under its parent folder, which FindFolder looks up or creates. Both methods
// enter the folders they create in m_folders, so a folder listed after its contents is not added a
// second time.
void CImageTreeBuilder::Add(const CString& strPath, bool bFolder, uint64_t nSize)
{
    int iSlash = strPath.ReverseFind(u'/');
    // Without a slash iSlash is -1: the empty parent path gives the root, and Mid(0) below takes
    // the whole path as the name.
    CDiscNode* pFolder = FindFolder(iSlash >= 0 ? CString(strPath.GetString(), iSlash) : CString());
    CString strName = strPath.Mid(iSlash + 1);
    if (!bFolder) {
        m_disc.AddChild(pFolder, strName, false, nSize);
    } else if (m_folders.find(GetKey(strPath)) == m_folders.end()) {
        m_folders[GetKey(strPath)] = m_disc.AddChild(pFolder, strName, true, 0);
    }
}

std::u16string CImageTreeBuilder::GetKey(const CString& strPath)
{
    return std::u16string(strPath.GetString(), size_t(strPath.GetLength()));
}

CDiscNode* CImageTreeBuilder::FindFolder(const CString& strFolder)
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
    // Backwards, so that each parent exists before its child: for "a/b/c" with only "a" known, the
    // array holds "a/b/c", "a/b", and "a/b" is made first.
    for (INT_PTR i = astrMissing.GetSize() - 1; i >= 0; --i) {
        const CString& strPath = astrMissing[i];
        pFolder = m_disc.AddChild(pFolder, strPath.Mid(strPath.ReverseFind(u'/') + 1), true, 0);
        m_folders[GetKey(strPath)] = pFolder;
    }
    return pFolder;
}
