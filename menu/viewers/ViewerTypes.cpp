#include "ViewerTypes.h"

namespace {

const CViewerType kViewerTypes[] = {
    {u"pdf", kViewerTypePdf, u"Data", false},
    {u"pdfcont", kViewerTypePdfContainer, u"Viewer", false},
    {u"ppt", kViewerTypePpt, u"Data", true},
    {u"pptx", kViewerTypePptx, u"Data", true},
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
