// The \\?\ prefix that lifts MAX_PATH off a full Windows path.
#include "LongPaths.h"

CString AddLongPathPrefix(const CString& strFullPath)
{
    int nLength = strFullPath.GetLength();
    if (nLength >= 3 && strFullPath[1] == u':' && strFullPath[2] == u'\\')
        return u"\\\\?\\" + strFullPath;
    if (nLength < 3 || strFullPath[0] != u'\\' || strFullPath[1] != u'\\')
        return strFullPath;
    if ((strFullPath[2] == u'?' || strFullPath[2] == u'.') && (nLength == 3 || strFullPath[3] == u'\\'))
        return strFullPath;
    return u"\\\\?\\UNC\\" + strFullPath.Mid(2);
}
