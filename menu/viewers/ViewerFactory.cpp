#include "ViewerFactory.h"

#include "paths/PathHelpers.h"
#include "PdfViewers.h"
#include "PresentationViewers.h"
#include "res/UserTexts.h"
#include "settings/AppSettings.h"
#include "settings/SettingsText.h"
#include "ViewerPlatform.h"
#include "ViewerTypes.h"

CViewer* CreateViewer(CString strViewerType)
{
    const CViewerType* pType = FindViewerType(strViewerType);
    if (pType == nullptr)
        return nullptr;
    switch (pType->id) {
    case kViewerTypePdf:
        if (FileExists(GetPathInFolder(GetModuleDir(), kViewerFolder, kKorvaneReaderName)))
            return new CKorvaneReader;
        return new CFoxitReader;
    case kViewerTypePdfContainer:
        return new CKorvaneReaderWithContainer;
    case kViewerTypePpt:
        return new CPowerPoint2007Viewer;
    default:
        return new CPowerPoint2010Viewer;
    }
}

bool IsMissingViewerResult(DWORD dwResult)
{
    return dwResult == ERROR_FILE_NOT_FOUND || dwResult == ERROR_PATH_NOT_FOUND;
}

void ViewDocument(CWnd* pOwner, CString strDocument)
{
    CViewer* pViewer = CreateViewer(GetViewerType());
    if (pViewer != nullptr) {
        DWORD dwResult = pViewer->Open(strDocument);
        delete pViewer;
        if (!IsMissingViewerResult(dwResult))
            return;
    }
    const CUserTexts& texts = GetUserTexts(IsRussian(GetLanguage()));
    ShowMessageBox(pOwner, texts.pszMissingViewerText, texts.pszMissingViewerCaption);
}
