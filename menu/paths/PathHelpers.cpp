#include "PathHelpers.h"

CString NormalizeSlashes(CString strPath)
{
    strPath.Replace(u'/', u'\\');
    return strPath;
}

CString AddTrailingBackslash(CString strPath)
{
    strPath = NormalizeSlashes(strPath);
    if (!strPath.IsEmpty() && strPath[strPath.GetLength() - 1] != u'\\')
        strPath += u'\\';
    return strPath;
}

CString RemoveTrailingBackslashes(CString strPath)
{
    strPath = NormalizeSlashes(strPath);
    int nLength = strPath.GetLength();
    while (nLength > 0 && strPath[nLength - 1] == u'\\')
        --nLength;
    return strPath.Left(nLength);
}

CString GetFileName(CString strPath)
{
    strPath = RemoveTrailingBackslashes(strPath);
    return strPath.Mid(strPath.ReverseFind(u'\\') + 1);
}

CString GetDir(CString strPath)
{
    strPath = RemoveTrailingBackslashes(strPath);
    int iSlash = strPath.ReverseFind(u'\\');
    if (iSlash < 0)
        return CString();
    return RemoveTrailingBackslashes(strPath.Left(iSlash));
}

CString ReplaceFileName(CString strPath, CString strName)
{
    CString strDir = GetDir(strPath);
    if (strDir.IsEmpty())
        return strName;
    return AddTrailingBackslash(strDir) + strName;
}

CString ReplaceExtension(CString strPath, CString strExtension)
{
    CString strName = GetFileName(strPath);
    int iDot = strName.ReverseFind(u'.');
    if (iDot >= 0)
        strName = strName.Left(iDot);
    return ReplaceFileName(strPath, strName + u'.' + strExtension);
}

CString GetSettingsPath(CString strProgramPath)
{
    return ReplaceExtension(strProgramPath, u"ini");
}

CString GetModuleDir()
{
    return GetDir(GetModulePath());
}
