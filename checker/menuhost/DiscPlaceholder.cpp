// The folder that stands for the disc in the paths that the menu's code
// makes while the checker runs it, and the lookup of such a path.
#include "CheckedDisc.h"

const char16_t kDiscPlaceholder[] = u"<disc>";

const CDiscNode* FindOnDisc(const CDiscTree& disc, const CString& strPath)
{
    CString strPrefix = CString(kDiscPlaceholder) + u"\\";
    if (strPath.Left(strPrefix.GetLength()) != strPrefix)
        return nullptr;
    bool bExactCase;
    return disc.Find(disc.GetRoot(), strPath.Mid(strPrefix.GetLength()), bExactCase);
}
