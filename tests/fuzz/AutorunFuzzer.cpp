// An autorun.inf's entries from any bytes. For any file: values hold no line
// break and no blank at either end, and nothing is read from a file Windows
// would not read; ANSI text read again as UTF-16 LE with its byte-order mark
// gives the same entries; the files that open= and icon= name are parts of
// their values; a label changed alone reads back as the new label with
// every other entry as it was, and an ASCII label can always be written
// where Windows reads one.
#include "disc/AutorunFile.h"
#include "init/AutorunDraft.h"
#include "Require.h"

#include <stddef.h>
#include <stdint.h>
#include <string>

namespace {

bool IsTrimmed(const CString& str)
{
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] == u'\r' || str[i] == u'\n')
            return false;
    }
    return str.IsEmpty() || (str[0] != u' ' && str[0] != u'\t' && str[str.GetLength() - 1] != u' ' &&
                             str[str.GetLength() - 1] != u'\t');
}

bool IsSame(const CAutorunEntries& entries1, const CAutorunEntries& entries2)
{
    return entries1.strOpen == entries2.strOpen && entries1.strShellExecute == entries2.strShellExecute &&
           entries1.strIcon == entries2.strIcon && entries1.strLabel == entries2.strLabel &&
           entries1.strAction == entries2.strAction;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CAutorunEntries entries;
    AutorunState state = ParseAutorunFile(pData, nSize, entries);
    for (const CString* pValue : {&entries.strOpen, &entries.strShellExecute, &entries.strIcon, &entries.strLabel,
                                  &entries.strAction})
        Require(IsTrimmed(*pValue), "values are single lines without blanks at their ends");
    if (state != kAutorunRead)
        Require(IsSame(entries, CAutorunEntries()), "nothing is read from a file Windows does not read");

    bool bAnsi = state != kAutorunEncoding && (nSize < 2 || pData[0] != 0xFF || pData[1] != 0xFE);
    if (bAnsi) {
        std::string utf16 = "\xFF\xFE";
        for (size_t i = 0; i < nSize; ++i) {
            utf16 += char(pData[i]);
            utf16 += '\0';
        }
        CAutorunEntries wide;
        Require(ParseAutorunFile(reinterpret_cast<const BYTE*>(utf16.data()), utf16.size(), wide) == state &&
                    IsSame(wide, entries),
                "ANSI and UTF-16 read alike");
    }

    CAutorunText text;
    Require(ReadAutorunText(pData, nSize, text) == state, "the text reads as the entries do");
    for (const char16_t* pszLabel : {u"Spring 2027", u"Каталог 2027"}) {
        CArray<char> relabelled;
        if (!RelabelAutorun(pData, nSize, pszLabel, relabelled)) {
            Require(state != kAutorunRead || text.iLabelStart < 0 || pszLabel[0] > 0x7F,
                    "an ASCII label is written where one is read");
            continue;
        }
        CAutorunEntries after;
        CAutorunEntries expected = entries;
        expected.strLabel = pszLabel;
        Require(ParseAutorunFile(reinterpret_cast<const BYTE*>(relabelled.GetData()), size_t(relabelled.GetSize()),
                                 after) == kAutorunRead &&
                    IsSame(after, expected),
                "only the label changes");
    }

    CString strRest;
    CString strFile = SplitCommandFile(entries.strOpen, strRest);
    Require(strFile.GetLength() + strRest.GetLength() <= entries.strOpen.GetLength(), "the command is split");
    Require(GetIconFile(entries.strIcon).GetLength() <= entries.strIcon.GetLength(), "the icon's file is in it");
    return 0;
}
