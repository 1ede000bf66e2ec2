#include "ViewerTypes.h"

namespace {

const CViewerType kViewerTypes[] = {
    {u"pdf", kViewerTypePdf, kDataFolder, false},
    {u"pdfcont", kViewerTypePdfContainer, kViewerFolder, false},
    {u"ppt", kViewerTypePpt, kDataFolder, true},
    {u"pptx", kViewerTypePptx, kDataFolder, true},
};
const int kViewerTypeCount = sizeof(kViewerTypes) / sizeof(kViewerTypes[0]);

}  // namespace

const CViewerType* FindViewerType(const CString& strName)
{
    for (const CViewerType& type : kViewerTypes) {
        if (strName.CompareNoCase(type.pszName) == 0)
            return &type;
    }
    return nullptr;
}

CString ListViewerTypeNames(const char16_t* pszBetween, const char16_t* pszBeforeLast)
{
    CString strNames;
    for (int i = 0; i < kViewerTypeCount; ++i) {
        if (i > 0)
            strNames += i == kViewerTypeCount - 1 ? pszBeforeLast : pszBetween;
        strNames += kViewerTypes[i].pszName;
    }
    return strNames;
}

CString GetPathInFolder(const CString& strModuleDir, const char16_t* pszFolder, const CString& strName)
{
    return strModuleDir + u"\\" + pszFolder + u"\\" + strName;
}
