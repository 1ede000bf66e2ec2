// The edits of the settings that clear the findings, planned from the report and made on the tokens.
#include "FixPlan.h"

#include "disc/Blanks.h"
#include "disc/Windows1251.h"
#include "init/MenuOrder.h"
#include "report/TextFormat.h"

#include "Utf8.h"

#include <string.h>

namespace {

const char16_t kByteOrderMark = 0xFEFF;

CString RemoveMark(const CString& str)
{
    return !str.IsEmpty() && str[0] == kByteOrderMark ? str.Mid(1) : str;
}

bool HasEdit(const CDiscReport& report, EditKind kind)
{
    return FindEdit(report, kind) != nullptr;
}

// Removes each edited entry whose text after the edits repeats that of
// another entry left, so that no edit makes a duplicate.
// aRepeats gets for each entry removed the one it repeats.
void RemoveRepeats(const CStringArray& astrFixed, CArray<bool>& aRemoved, const CArray<bool>& aEdited,
                   CArray<INT_PTR>& aRepeats)
{
    for (INT_PTR i = 0; i < astrFixed.GetSize(); ++i)
        aRepeats.Add(0);
    CArray<INT_PTR> aOrder;  // the entries left, those alike next to each other
    for (INT_PTR i = 0; i < astrFixed.GetSize(); ++i) {
        if (!aRemoved[i])
            aOrder.Add(i);
    }
    if (aOrder.GetSize() < 2)
        return;
    // Alike ones in entry order, an unedited one first.
    aOrder.Sort([&](INT_PTR i1, INT_PTR i2) {
        int nResult = astrFixed[i1].Compare(astrFixed[i2].GetString());
        if (nResult != 0)
            return nResult < 0;
        return aEdited[i1] != aEdited[i2] ? !aEdited[i1] : i1 < i2;
    });
    for (INT_PTR i = 1, iFirst = 0; i < aOrder.GetSize(); ++i) {
        if (astrFixed[aOrder[i]] != astrFixed[aOrder[iFirst]]) {
            iFirst = i;
        } else if (aEdited[aOrder[i]]) {
            aRemoved[aOrder[i]] = true;
            aRepeats[aOrder[i]] = aOrder[iFirst] + 1;
        }
    }
}

// Every entry's text after the edits, and which entries are removed: the
// text that every edit of an entry gives it (the check gives them one).
void ResolveEntryTexts(CDiscReport& report, CStringArray& astrFixed, CArray<bool>& aRemoved, CArray<bool>& aEdited)
{
    INT_PTR nEntries = report.astrEntries.GetSize();
    for (INT_PTR i = 0; i < nEntries; ++i) {
        astrFixed.Add(report.astrEntries[i]);
        aRemoved.Add(false);
        aEdited.Add(false);
    }
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
            const CSettingsEdit& edit = report.findings[i].edits[j];
            INT_PTR iIndex = edit.iEntry - 1;
            if (edit.kind == kEditRemoveEntry) {
                aRemoved[iIndex] = true;
            } else if (edit.kind == kEditEntry) {
                astrFixed[iIndex] = edit.strText;
                aEdited[iIndex] = true;
            }
        }
    }
    CArray<INT_PTR> aRepeats;
    RemoveRepeats(astrFixed, aRemoved, aEdited, aRepeats);
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        CFinding& finding = report.findings[i];
        for (INT_PTR j = 0; j < finding.edits.GetSize(); ++j) {
            CSettingsEdit& edit = finding.edits[j];
            // An edit that would make the entry repeat another removes it.
            INT_PTR iRepeated = edit.kind == kEditEntry ? aRepeats[edit.iEntry - 1] : 0;
            if (iRepeated != 0) {
                edit.kind = kEditRemoveEntry;
                edit.strText.Truncate(0);
                finding.strMessage += " So written, it repeats entry " + FormatNumber(iRepeated) + u" " +
                                      QuoteVisibly(report.astrEntries[iRepeated - 1]) + ": remove it instead.";
            }
        }
    }
}

// The advice to move an edited entry, added to each finding that edits it:
// aAfter holds for each entry the one it goes after (0: first), or -1.
void AdviseMoves(CDiscReport& report, const CArray<INT_PTR>& aAfter)
{
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        CFinding& finding = report.findings[i];
        for (INT_PTR j = 0, nEdits = finding.edits.GetSize(); j < nEdits; ++j) {
            INT_PTR iEntry = finding.edits[j].iEntry;
            if (finding.edits[j].kind != kEditEntry || aAfter[iEntry - 1] < 0)
                continue;
            INT_PTR iAfter = aAfter[iEntry - 1];
            finding.AddEdit(kEditMoveEntry, iEntry).iAfter = iAfter;
            finding.strMessage += (iAfter == 0 ? CString(" Then make it the first entry")
                                               : " Then move it after entry " + FormatNumber(iAfter) + u" " +
                                                     QuoteVisibly(report.astrEntries[iAfter - 1])) +
                                  ", so that the menu shows every folder once and the entries in their order.";
        }
    }
}

// The order in which the entries left after the edits show each folder once,
// by entry number; the edited entries that it moves are advised to move.
void ArrangeFixedEntries(CDiscReport& report, const CStringArray& astrFixed, const CArray<bool>& aRemoved,
                         const CArray<bool>& aEdited)
{
    CArray<INT_PTR> aKept;  // entry numbers
    CStringArray astrKept;
    for (INT_PTR i = 0; i < astrFixed.GetSize(); ++i) {
        if (!aRemoved[i]) {
            aKept.Add(i + 1);
            astrKept.Add(astrFixed[i]);
        }
    }
    CArray<INT_PTR> aOrder;
    ArrangeEntries(astrKept, aOrder);
    bool bMoved = false;
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i)
        bMoved |= aOrder[i] != i;
    report.aFixOrder.RemoveAll();
    if (!bMoved)
        return;
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i)
        report.aFixOrder.Add(aKept[aOrder[i]]);
    // An edited entry whose predecessor changes: the one it follows now.
    CArray<INT_PTR> aAfter;
    for (INT_PTR i = 0; i < astrFixed.GetSize(); ++i)
        aAfter.Add(-1);
    for (INT_PTR i = 0; i < aOrder.GetSize(); ++i) {
        INT_PTR iEntry = aKept[aOrder[i]];
        INT_PTR iBefore = aOrder[i] > 0 ? aKept[aOrder[i] - 1] : 0;
        INT_PTR iAfter = i > 0 ? aKept[aOrder[i - 1]] : 0;
        if (aEdited[iEntry - 1] && iBefore != iAfter)
            aAfter[iEntry - 1] = iAfter;
    }
    AdviseMoves(report, aAfter);
}

}  // namespace

void PlanFixes(CDiscReport& report)
{
    if (report.bSettingsRead) {
        bool bRemoveMark = HasEdit(report, kEditRemoveMark);
        CString strLanguage = bRemoveMark ? RemoveMark(report.strWrittenLanguage) : report.strWrittenLanguage;
        for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
            for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
                CSettingsEdit& edit = report.findings[i].edits[j];
                if (edit.kind == kEditLanguage)
                    edit.strText = CleanToken(strLanguage);
                else if (edit.kind == kEditViewerType)
                    edit.strText = CleanToken(report.strWrittenViewerType);
            }
        }
        if (HasEdit(report, kEditConvert) || HasEdit(report, kEditDropInvalid)) {
            // The entries read from these bytes are not those the file
            // means: fix mends the bytes, checks them again and plans the
            // entries' edits then (MendSettingsBytes).
            for (INT_PTR i = 0; i < report.findings.GetSize(); ++i)
                report.findings[i].edits.RemoveWhere([](const CSettingsEdit& edit) {
                    return edit.kind == kEditEntry || edit.kind == kEditRemoveEntry || edit.kind == kEditMoveEntry ||
                           edit.kind == kEditArrange;
                });
        } else {
            CStringArray astrFixed;
            CArray<bool> aRemoved, aEdited;
            ResolveEntryTexts(report, astrFixed, aRemoved, aEdited);
            ArrangeFixedEntries(report, astrFixed, aRemoved, aEdited);
        }
    }
    MergeFindings(report);
}

void ApplyFixes(const CDiscReport& report, CSettingsText& fixed)
{
    fixed.strLanguage =
        HasEdit(report, kEditRemoveMark) ? RemoveMark(report.strWrittenLanguage) : report.strWrittenLanguage;
    fixed.strViewerType = report.strWrittenViewerType;
    CStringArray astrEntries;
    CArray<bool> aRemoved;
    for (INT_PTR i = 0; i < report.astrEntries.GetSize(); ++i) {
        astrEntries.Add(report.astrEntries[i]);
        aRemoved.Add(false);
    }
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
            const CSettingsEdit& edit = report.findings[i].edits[j];
            if (edit.kind == kEditLanguage)
                fixed.strLanguage = edit.strText;
            else if (edit.kind == kEditViewerType)
                fixed.strViewerType = edit.strText;
            else if (edit.kind == kEditEntry)
                astrEntries[edit.iEntry - 1] = edit.strText;
            else if (edit.kind == kEditRemoveEntry)
                aRemoved[edit.iEntry - 1] = true;
        }
    }
    if (fixed.strLanguage.IsEmpty())
        fixed.strLanguage = kEnglishLanguage;
    fixed.astrEntries.RemoveAll();
    if (!report.aFixOrder.IsEmpty()) {
        for (INT_PTR i = 0; i < report.aFixOrder.GetSize(); ++i)
            fixed.astrEntries.Add(astrEntries[report.aFixOrder[i] - 1]);
        return;
    }
    for (INT_PTR i = 0; i < astrEntries.GetSize(); ++i) {
        if (!aRemoved[i])
            fixed.astrEntries.Add(astrEntries[i]);
    }
}

const CSettingsEdit* FindEdit(const CDiscReport& report, EditKind kind)
{
    for (INT_PTR i = 0; i < report.findings.GetSize(); ++i) {
        for (INT_PTR j = 0; j < report.findings[i].edits.GetSize(); ++j) {
            if (report.findings[i].edits[j].kind == kind)
                return &report.findings[i].edits[j];
        }
    }
    return nullptr;
}

bool IsPageEdit(EditKind kind)
{
    return kind == kEditWritePage || kind == kEditRemovePage;
}

bool IsByteEdit(EditKind kind)
{
    return kind == kEditConvert || kind == kEditDropInvalid || kind == kEditCut;
}

bool MendSettingsBytes(const CDiscReport& report, const BYTE* pBytes, size_t nBytes, CArray<BYTE>& mended)
{
    bool bConvert = HasEdit(report, kEditConvert);
    if (!bConvert && !HasEdit(report, kEditDropInvalid))
        return false;
    const BYTE* pZero = static_cast<const BYTE*>(memchr(pBytes, 0, nBytes));
    size_t nText = pZero != nullptr ? size_t(pZero - pBytes) : nBytes;
    mended.RemoveAll();
    if (bConvert) {
        // The mark stays for its own edit, which removes it.
        size_t nMark = GetUtf8MarkLength(pBytes, nText);
        for (size_t i = 0; i < nMark; ++i)
            mended.Add(pBytes[i]);
        CString strText = DecodeWindows1251(pBytes + nMark, nText - nMark);
        CArray<char> utf8;
        AppendUtf8(utf8, strText.GetString(), strText.GetLength());
        for (INT_PTR i = 0; i < utf8.GetSize(); ++i)
            mended.Add(BYTE(utf8[i]));
        return true;
    }
    for (size_t i = 0; i < nText; ++i) {
        long long iInvalid = FindInvalidUtf8(pBytes + i, nText - i);
        size_t iEnd = iInvalid < 0 ? nText : i + size_t(iInvalid);
        for (; i < iEnd; ++i)
            mended.Add(pBytes[i]);
    }
    return true;
}
