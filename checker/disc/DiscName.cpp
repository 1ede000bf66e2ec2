// The disc's name: its folder's name as the path tells it, or the autorun entry's label.
#include "DiscName.h"

#include "Blanks.h"
#include "paths/PathHelpers.h"

CString GetDiscFolderName(const CString& strDisc)
{
    CString strName = GetFileName(strDisc);
    strName = TrimBlanks(strName.GetString(), strName.GetString() + strName.GetLength());
    // A Windows name holds no ":", so a last part with one is a drive.
    if (strName == u"." || strName == u".." || strName.Find(u':') >= 0)
        return CString();
    return strName;
}

CString GetDiscName(const CString& strDisc, const CString& strAutorunLabel)
{
    return strAutorunLabel.IsEmpty() ? GetDiscFolderName(strDisc) : strAutorunLabel;
}

bool IsLabelOtherThanFolder(const CString& strLabel, const CString& strFolderName)
{
    return !strLabel.IsEmpty() && !strFolderName.IsEmpty() && strLabel != strFolderName;
}
