// Which files init lists as documents, and why it leaves others out, in the publisher's words.
#include "ListedDocuments.h"

#include "disc/DiscNames.h"
#include "disc/DocumentTypes.h"
#include "disc/WindowsNames.h"
#include "NaturalOrder.h"
#include "report/TextFormat.h"
#include "viewers/ViewerTypes.h"
#include "Utf8.h"

namespace {

bool IsProgram(const CString& strName)
{
    return EndsWithNoCase(strName, u".exe") || EndsWithNoCase(strName, u".dll") ||
           EndsWithNoCase(strName, u".msi");
}

bool IsPdfViewerType(const CString& strViewerType)
{
    const CViewerType* pType = FindViewerType(strViewerType);
    return pType != nullptr && pType->id == kViewerTypePdf;
}

// The document types that the user's own programs open, each once, in
// Explorer's order: ".docx, .txt".
class CTypeList {
public:
    void Add(const CString& strEntry)
    {
        ++m_nDocuments;
        int iDot = strEntry.ReverseFind(u'.');
        if (iDot < 0 || strEntry.Find(u'\\', iDot) >= 0)
            return;
        CString strType = strEntry.Mid(iDot);
        strType.MakeLower();
        // Few types: each goes in at its place.
        INT_PTR iPlace = 0;
        while (iPlace < m_astrTypes.GetSize() && CompareNatural(m_astrTypes[iPlace], strType) < 0)
            ++iPlace;
        if (iPlace < m_astrTypes.GetSize() && m_astrTypes[iPlace] == strType)
            return;
        m_astrTypes.Add(strType);
        for (INT_PTR i = m_astrTypes.GetSize() - 1; i > iPlace; --i)
            m_astrTypes[i].Swap(m_astrTypes[i - 1]);
    }
    // "1 presentation (.pptx) will open in ...", or empty for none.
    CString Describe(const char16_t* pszOne, const char16_t* pszMany, const char16_t* pszWhere)
    {
        if (m_nDocuments == 0)
            return CString();
        CString strTypes;
        for (INT_PTR i = 0; i < m_astrTypes.GetSize(); ++i)
            strTypes += (i == 0 ? u"" : u", ") + m_astrTypes[i];
        return CountThings(m_nDocuments, pszOne, pszMany) + (strTypes.IsEmpty() ? CString() : u" (" + strTypes + u")") +
               " will open in the user's own " + pszWhere;
    }

private:
    INT_PTR m_nDocuments = 0;
    CStringArray m_astrTypes;
};

}  // namespace

Listing JudgeNeverListed(const CDiscNode* pNode)
{
    const CString& strName = pNode->strName;
    if (pNode->bHidden)
        return kLeftHidden;
    if (strName.Find(u';') >= 0)
        return kLeftSemicolon;
    if (!DescribeWindowsNameFault(strName).IsEmpty())
        return kLeftWindowsName;
    bool bNoDocument = !pNode->bFolder && (IsLeftoverFile(strName) || IsProgram(strName) ||
                                           strName.CompareNoCase(u"desktop.ini") == 0 ||
                                           strName.CompareNoCase(kAutorunName) == 0);
    return bNoDocument ? kLeftNoDocument : kListed;
}

bool IsNeverListed(const CDiscNode* pNode)
{
    return JudgeNeverListed(pNode) != kListed;
}

Listing JudgeListedDocument(const CDiscNode* pFile, const CString& strViewerType, bool bAll)
{
    if (pFile->bFolder)
        return kLeftNoDocument;
    Listing never = JudgeNeverListed(pFile);
    if (never != kListed)
        return never;
    const CString& strName = pFile->strName;
    if (IsViewerDocument(strName, strViewerType) ||
        (IsPdfViewerType(strViewerType) && (IsViewerDocument(strName, u"ppt") || (bAll && IsDocumentFile(strName)))))
        return kListed;
    return IsDocumentFile(strName) ? kLeftOtherType : kLeftNoDocument;
}

bool IsListedDocument(const CDiscNode* pFile, const CString& strViewerType, bool bAll)
{
    return JudgeListedDocument(pFile, strViewerType, bAll) == kListed;
}

CString DescribeLeftOut(const CLeftOutDocuments& leftOut)
{
    // Each reason a publisher can act on, with its verb for one file and
    // for several.
    const struct {
        Listing reason;
        const char16_t* pszOne;
        const char16_t* pszMany;
    } kReasons[] = {
        {kLeftWindowsName, u" has a name that Windows refuses", u" have names that Windows refuses"},
        {kLeftSemicolon, u" has a name that the settings cannot hold (with a \";\")",
         u" have names that the settings cannot hold (with a \";\")"},
        {kLeftHidden, u" is hidden", u" are hidden"},
        {kLeftOtherType, u" is a document of a type that this menu does not list",
         u" are documents of a type that this menu does not list"},
    };
    CStringArray astrParts;
    INT_PTR nLeft = 0;
    for (const auto& reason : kReasons) {
        INT_PTR nCount = leftOut.anCounts[reason.reason];
        if (nCount == 0)
            continue;
        nLeft += nCount;
        astrParts.Add(CountThings(nCount, u"file", u"files") + (nCount == 1 ? reason.pszOne : reason.pszMany));
    }
    if (astrParts.IsEmpty())
        return CString();
    CString strText;
    for (INT_PTR i = 0; i < astrParts.GetSize(); ++i)
        strText += (i == 0 ? u"" : i + 1 == astrParts.GetSize() ? u" and " : u", ") + astrParts[i];
    if (astrParts.GetSize() > 1)
        return strText + "; they are left out, and the report says which.";
    return strText + (nLeft == 1 ? " and is left out" : " and are left out") + u"; the report says which.";
}

CString DescribeUserOpenings(const CString& strViewerType, const CStringArray& astrEntries)
{
    if (!IsPdfViewerType(strViewerType))
        return CString();
    CTypeList presentations, others;
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i) {
        const CString& strEntry = astrEntries[i];
        if (strEntry.IsEmpty() || strEntry[strEntry.GetLength() - 1] == u'\\' || IsViewerDocument(strEntry, u"pdf"))
            continue;
        (IsViewerDocument(strEntry, u"ppt") ? presentations : others).Add(strEntry);
    }
    CString strPresentations = presentations.Describe(u"presentation", u"presentations", u"presentation program");
    CString strOthers = others.Describe(u"other document", u"other documents", u"programs");
    if (!strPresentations.IsEmpty() && !strOthers.IsEmpty())
        return strPresentations + u"; " + strOthers;
    return strPresentations + strOthers;
}
