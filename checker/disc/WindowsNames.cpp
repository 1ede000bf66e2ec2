// Names that Windows cannot open, and names too long for a Joliet master.
#include "WindowsNames.h"

#include "TextCase.h"
#include "Utf8.h"

namespace {

// The name before its first dot, without the blanks before that dot, is what
// Windows compares with the device names.
bool IsDeviceName(const CString& strName)
{
    int nBase = 0;
    while (nBase < strName.GetLength() && strName[nBase] != u'.')
        ++nBase;
    while (nBase > 0 && strName[nBase - 1] == u' ')
        --nBase;
    if (nBase != 3 && nBase != 4)
        return false;
    char16_t sz[5] = {};
    for (int i = 0; i < nBase; ++i)
        sz[i] = FoldCase(strName[i]);
    CString strBase(sz);
    if (nBase == 3)
        return strBase == u"con" || strBase == u"prn" || strBase == u"aux" || strBase == u"nul";
    return (strBase.Left(3) == u"com" || strBase.Left(3) == u"lpt") && sz[3] >= u'1' && sz[3] <= u'9';
}

}  // namespace

CString DescribeWindowsNameFault(const CString& strName)
{
    for (int i = 0; i < strName.GetLength(); ++i) {
        char16_t ch = strName[i];
        if (ch < 0x20)
            return "holds a control character";
        if (ch == u'<' || ch == u'>' || ch == u':' || ch == u'"' || ch == u'|' || ch == u'?' || ch == u'*')
            return "holds the character '" + CString(&ch, 1) + u"'";
    }
    if (strName.IsEmpty())
        return CString();
    char16_t chLast = strName[strName.GetLength() - 1];
    if (chLast == u'.')
        return "ends in a dot";
    if (chLast == u' ')
        return "ends in a blank";
    if (IsDeviceName(strName))
        return "is the name of a device";
    return CString();
}
