#include "SettingsDraft.h"

#include "disc/DocumentTypes.h"
#include "NaturalOrder.h"

#include <algorithm>

namespace {

bool IsProgram(const CString& strName)
{
    return EndsWithNoCase(strName, u".exe") || EndsWithNoCase(strName, u".dll") ||
           EndsWithNoCase(strName, u".msi");
}

// True when a file below the folder (at any depth) passes the test.
template <typename TEST>
bool HoldsFile(const CDiscNode* pFolder, TEST test)
{
    return VisitFilesBelow(pFolder, [&](const CDiscNode* pFile) { return test(pFile->strName); });
}

const CDiscNode* FindFolder(const CDiscTree& disc, const char16_t* pszName)
{
    const CDiscNode* pNode = disc.FindChild(disc.GetRoot(), pszName);
    return pNode != nullptr && pNode->bFolder ? pNode : nullptr;
}

// A folder still to write, with what its entries start with.
struct CPendingFolder {
    const CDiscNode* pNode;
    CString strPrefix;
};

// The children of the folder that pass the test, in Explorer's order.
template <typename TEST>
void GetSortedChildren(const CDiscNode* pFolder, TEST test, CArray<const CDiscNode*>& aChildren)
{
    for (INT_PTR i = 0; i < pFolder->aChildren.GetSize(); ++i) {
        if (test(pFolder->aChildren[i]))
            aChildren.Add(pFolder->aChildren[i]);
    }
    if (aChildren.GetSize() > 1)
        std::sort(&aChildren[0], &aChildren[0] + aChildren.GetSize(),
                  [](const CDiscNode* p1, const CDiscNode* p2) { return CompareNatural(p1->strName, p2->strName) < 0; });
}

}  // namespace

CString ChooseViewerType(const CDiscTree& disc, CString& strReason)
{
    const CDiscNode* pData = FindFolder(disc, u"Data");
    const CDiscNode* pViewer = FindFolder(disc, u"Viewer");
    auto isPresentation = [](const CString& strName) { return IsViewerDocument(strName, u"ppt"); };
    auto isPdf = [](const CString& strName) { return IsViewerDocument(strName, u"pdf"); };
    if (pData != nullptr && HoldsFile(pData, isPresentation)) {
        if (disc.FindChild(pData, u"PowerPointViewer.exe") != nullptr) {
            strReason = u"Data holds presentations and the 2010 viewer's installer";
            return u"pptx";
        }
        strReason = u"Data holds presentations and no 2010 viewer installer";
        return u"ppt";
    }
    if ((pData == nullptr || !HoldsFile(pData, isPdf)) && pViewer != nullptr && HoldsFile(pViewer, isPdf)) {
        strReason = u"the PDF documents are below Viewer";
        return u"pdfcont";
    }
    strReason = u"the documents are PDF documents below Data";
    return u"pdf";
}

void DraftEntries(const CDiscTree& disc, const CString& strViewerType, bool bAll, CStringArray& astrEntries)
{
    const CDiscNode* pDocuments = FindFolder(disc, GetDocumentFolderName(strViewerType));
    if (pDocuments == nullptr)
        return;
    auto isEntry = [&](const CDiscNode* p) {
        return !p->bFolder && p->strName.Find(u';') < 0 && !IsProgram(p->strName) &&
               (bAll || IsViewerDocument(p->strName, strViewerType));
    };
    auto isFolder = [](const CDiscNode* p) { return p->bFolder && p->strName.Find(u';') < 0; };

    // Folders still to write, with their prefixes; the last one added is
    // written next, so the subfolders go in last to first.
    COwnedArray<CPendingFolder> pending;
    pending.Add(new CPendingFolder{pDocuments, CString()});
    while (!pending.IsEmpty()) {
        const CDiscNode* pFolder = pending.GetLast().pNode;
        CString strPrefix;
        strPrefix.Swap(pending.GetLast().strPrefix);
        pending.RemoveLast();
        CArray<const CDiscNode*> aFiles;
        GetSortedChildren(pFolder, isEntry, aFiles);
        for (INT_PTR i = 0; i < aFiles.GetSize(); ++i)
            astrEntries.Add(strPrefix + aFiles[i]->strName);
        CArray<const CDiscNode*> aFolders;
        GetSortedChildren(pFolder, isFolder, aFolders);
        for (INT_PTR i = aFolders.GetSize() - 1; i >= 0; --i)
            pending.Add(new CPendingFolder{aFolders[i], strPrefix + aFolders[i]->strName + u"\\"});
    }
}

CString ComposeSettings(const CString& strLanguage, const CString& strViewerType, const CStringArray& astrEntries)
{
    CString strText = strLanguage + u";" + strViewerType;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i)
        strText += u";" + astrEntries[i];
    return strText;
}
