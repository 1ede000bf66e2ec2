// Documents, the viewer type's own documents, and files left over from making a disc.
#include "DocumentTypes.h"

#include "Blanks.h"
#include "DiscNames.h"
#include "viewers/ViewerTypes.h"

namespace {

const char16_t* const kPdfTypes[] = {u".pdf", u".kvpdf", nullptr};
const char16_t* const kPresentationTypes[] = {u".ppt", u".pptx", u".pps", u".ppsx", nullptr};
const char16_t* const kLeftoverTypes[] = {kBackupEnding, kTemporaryEnding, nullptr};
const char16_t* const kLeftoverNames[] = {u"Thumbs.db", u".DS_Store", nullptr};
const char16_t* const kOtherDocumentTypes[] = {u".doc", u".docx", u".rtf", u".odt", u".xls", u".xlsx",
                                                u".txt", u".htm", u".html", nullptr};

bool HasType(const CString& strName, const char16_t* const* ppszTypes)
{
    for (; *ppszTypes != nullptr; ++ppszTypes) {
        if (EndsWithNoCase(strName, *ppszTypes))
            return true;
    }
    return false;
}

}  // namespace

bool IsDocumentFile(const CString& strName)
{
    // Office's lock file "~$Show.pptx" is no presentation.
    return !IsLeftoverFile(strName) && (HasType(strName, kPdfTypes) || HasType(strName, kPresentationTypes) ||
           HasType(strName, kOtherDocumentTypes));
}

bool IsViewerDocument(const CString& strName, const CString& strViewerType)
{
    const CViewerType* pType = FindViewerType(strViewerType);
    return pType != nullptr && HasType(strName, pType->bPresentations ? kPresentationTypes : kPdfTypes);
}

const char16_t* GetDocumentFolderName(const CString& strViewerType)
{
    const CViewerType* pType = FindViewerType(strViewerType);
    return pType != nullptr ? pType->pszDocumentFolder : kDataFolder;
}

CString GetMeantViewerType(const CString& strViewerType)
{
    CString strClean = CleanToken(strViewerType);
    return FindViewerType(strViewerType) == nullptr && FindViewerType(strClean) != nullptr ? strClean : strViewerType;
}

bool IsLeftoverFile(const CString& strName)
{
    for (const char16_t* const* ppszName = kLeftoverNames; *ppszName != nullptr; ++ppszName) {
        if (strName.CompareNoCase(*ppszName) == 0)
            return true;
    }
    return HasType(strName, kLeftoverTypes) || (strName.GetLength() > 2 && strName[0] == u'~' && strName[1] == u'$');
}
