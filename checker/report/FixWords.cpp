// The words for the edits that clear a finding.
#include "FixWords.h"

#include "TextFormat.h"
#include "Utf8.h"

namespace {

CString DescribeEdit(const CSettingsEdit& edit, const CDiscReport& report)
{
    switch (edit.kind) {
    case kEditEntry:
        return u"entry " + FormatNumber(edit.iEntry) + " becomes " + QuoteVisibly(edit.strText);
    case kEditLanguage:
        return "the language becomes " + QuoteVisibly(edit.strText);
    case kEditViewerType:
        return "the viewer type becomes " + QuoteVisibly(edit.strText);
    case kEditRemoveEntry:
        return u"entry " + FormatNumber(edit.iEntry) + " is removed";
    case kEditMoveEntry:
        return u"entry " + FormatNumber(edit.iEntry) +
               (edit.iAfter == 0 ? CString(" becomes the first") : " moves after entry " + FormatNumber(edit.iAfter));
    case kEditArrange:
        return report.aFixOrder.IsEmpty() ? CString("the other edits leave every folder's entries one run")
                                          : DescribeEntries(report.aFixOrder) +
                                                " are put in this order, each folder's entries one run";
    case kEditRemoveMark:
        return "the byte-order mark is removed";
    case kEditConvert:
        return "the file is converted from " + edit.strText + " to UTF-8";
    case kEditDropInvalid:
        return "the bytes that are not UTF-8 are removed";
    case kEditWritePage:
        return "the page menu " + QuoteVisibly(edit.strText) + " is written anew from the settings";
    case kEditRemovePage:
        return QuoteVisibly(edit.strText) + " is removed";
    case kEditCut:
        return "the zero byte is removed, with what follows it";
    case kEditKindCount:
        break;
    }
    // Every kind has its words above: one missing is a compiler warning (-Wswitch).
    return CString();
}

}  // namespace

CString DescribeFix(const CFinding& finding, const CDiscReport& report)
{
    CString strText;
    for (INT_PTR i = 0; i < finding.edits.GetSize(); ++i)
        strText += (i > 0 ? u"; " : u"") + DescribeEdit(finding.edits[i], report);
    return strText;
}

CString DescribeFixLine(const CFinding& finding, const CDiscReport& report)
{
    CString strFix = DescribeFix(finding, report);
    return strFix.IsEmpty() ? strFix : u"Pagecheck fix: " + strFix + u".";
}
