// Reading an autorun.inf's entries: the encodings Windows reads, the section,
// the keys, and the files that open= and icon= name; and its label changed
// alone.
#include "disc/AutorunFile.h"
#include "init/AutorunDraft.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Utf16Le(const std::u16string& str)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t ch : str) {
        bytes += char(ch & 0xFF);
        bytes += char(ch >> 8);
    }
    return bytes;
}

AutorunState Parse(const std::string& bytes, CAutorunEntries& entries)
{
    return ParseAutorunFile(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), entries);
}

TEST(AutorunFile, ReadsTheKeysOfTheAutorunSection)
{
    const std::u16string kText =
        u"; written by hand\r\n[Other]\r\nopen=Other.exe\r\n  [ AutoRun ]  \r\n OPEN = Pagemere.exe \r\n"
        u"open=Second.exe\r\nIcon=Pagemere.exe,0\r\nlabel=Руководства 2024\nACTION=Открыть меню\rshellexecute=\r\n"
        u"[autorun.amd64]\r\nicon=x.ico\r\n";
    CAutorunEntries entries;
    ASSERT_EQ(Parse(Utf16Le(kText), entries), kAutorunRead);
    EXPECT_EQ(entries.strOpen, u"Pagemere.exe");
    EXPECT_EQ(entries.strIcon, u"Pagemere.exe,0");
    EXPECT_EQ(entries.strLabel, u"Руководства 2024");
    EXPECT_EQ(entries.strAction, u"Открыть меню");
    EXPECT_EQ(entries.strShellExecute, u"");

    ASSERT_EQ(Parse("[autorun]\nlabel=Caf\xE9\n", entries), kAutorunRead);
    EXPECT_EQ(entries.strLabel, u"Café");
}

// Each key fills its own entry and no other, keeps its first value when
// given twice, and is read in any letter case and place of the section.
TEST(AutorunFile, EachKeyLandsInItsEntry)
{
    const struct {
        const char* pszKey;
        CString CAutorunEntries::*pEntry;
    } kKeys[] = {
        {"open", &CAutorunEntries::strOpen},
        {"ShellExecute", &CAutorunEntries::strShellExecute},
        {"ICON", &CAutorunEntries::strIcon},
        {"label", &CAutorunEntries::strLabel},
        {"Action", &CAutorunEntries::strAction},
    };
    for (const auto& key : kKeys) {
        CAutorunEntries entries;
        std::string strKey = key.pszKey;
        ASSERT_EQ(Parse("[autorun]\r\nother=x\r\n" + strKey + "=first\r\n" + strKey + "=second\r\n", entries),
                  kAutorunRead)
            << key.pszKey;
        for (const auto& other : kKeys)
            EXPECT_EQ(entries.*other.pEntry, &other == &key ? u"first" : u"") << key.pszKey << " in " << other.pszKey;
    }
    // All of them at once, each with its own value, in reverse order.
    std::string strText = "[autorun]\r\n";
    for (size_t i = sizeof(kKeys) / sizeof(kKeys[0]); i-- > 0;)
        strText += std::string(kKeys[i].pszKey) + "=" + std::to_string(i) + "\r\n";
    CAutorunEntries entries;
    ASSERT_EQ(Parse(strText, entries), kAutorunRead);
    for (size_t i = 0; i < sizeof(kKeys) / sizeof(kKeys[0]); ++i)
        EXPECT_EQ(entries.*kKeys[i].pEntry, CString(std::u16string(1, char16_t(u'0' + i)).c_str())) << kKeys[i].pszKey;
}

TEST(AutorunFile, RefusesWhatWindowsDoesNotRead)
{
    const struct {
        const char* pszName;
        std::string bytes;
        AutorunState state;
    } kCases[] = {
        {"empty", "", kAutorunNoSection},
        {"keys without a section", "open=Pagemere.exe\r\n", kAutorunNoSection},
        {"another section only", "[autorun.amd64]\r\nopen=Pagemere.exe\r\n", kAutorunNoSection},
        {"unclosed section name", "[autorun\r\nopen=Pagemere.exe\r\n", kAutorunNoSection},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[autorun]\r\nopen=Pagemere.exe\r\n", kAutorunEncoding},
        {"UTF-16 BE", std::string("\xFE\xFF\0[\0a", 6), kAutorunEncoding},
        {"UTF-16 LE without its mark", std::string("[\0a\0]\0", 6), kAutorunEncoding},
        {"UTF-16 LE cut in a unit", Utf16Le(u"[autorun]\r\nopen=P.exe") + "x", kAutorunRead},
        {"only the mark", "\xFF\xFE", kAutorunNoSection},
    };
    for (const auto& c : kCases) {
        CAutorunEntries entries;
        EXPECT_EQ(Parse(c.bytes, entries), c.state) << c.pszName;
    }
}

TEST(AutorunFile, FilesOfCommandsAndIcons)
{
    const struct {
        const char16_t* pszCommand;
        const char16_t* pszFile;
        const char16_t* pszRest;
    } kCommands[] = {
        {u"Pagemere.exe", u"Pagemere.exe", u""},
        {u"  Pagestart.exe  Pagemere.exe /x", u"Pagestart.exe", u"Pagemere.exe /x"},
        {u"\"My Menu.exe\" arg", u"My Menu.exe", u"arg"},
        {u"\"unclosed quote", u"unclosed quote", u""},
        {u"", u"", u""},
    };
    for (const auto& c : kCommands) {
        CString strRest;
        EXPECT_EQ(SplitCommandFile(c.pszCommand, strRest), c.pszFile);
        EXPECT_EQ(strRest, c.pszRest);
    }
    const struct {
        const char16_t* pszIcon;
        const char16_t* pszFile;
    } kIcons[] = {
        {u"Pagemere.exe,0", u"Pagemere.exe"},
        {u"Pagemere.exe,-101", u"Pagemere.exe"},
        {u"\"Icons\\My Disc.ico\",2", u"Icons\\My Disc.ico"},
        {u"disc.ico", u"disc.ico"},
        {u"v1,2.ico", u"v1,2.ico"},
        {u",0", u""},
    };
    for (const auto& c : kIcons)
        EXPECT_EQ(GetIconFile(c.pszIcon), c.pszFile);
}

// The label that Windows reads is changed, and no other byte: not the
// blanks around it, another label= the section or another section holds,
// the line ends or a byte above 127 elsewhere. ANSI text whose other bytes
// are ASCII becomes UTF-16 for a label that is not; where they are not,
// and for a file without a label Windows reads, nothing is changed.
TEST(AutorunFile, LabelChangedAlone)
{
    const std::string kAnsi = "; by hand\n[Other]\nlabel=Other\n[AutoRun]\nopen=Pagemere.exe\n  Label =  Spring 2026 \n"
                              "label=Second\r\naction=Open\n";
    const std::string kCafe = "[autorun]\r\nlabel=Spring 2026\r\naction=Caf\xE9\r\n";
    const std::u16string kUtf16 = u"[autorun]\r\nlabel=Каталог 2026\r\naction=Открыть меню документов\r\n";
    const struct {
        const char* pszName;
        std::string bytes;
        const char16_t* pszLabel;
        bool bChanged;
        std::string expected;  // the bytes written
    } kCases[] = {
        {"ANSI, ASCII label", kAnsi, u"Spring 2027", true,
         "; by hand\n[Other]\nlabel=Other\n[AutoRun]\nopen=Pagemere.exe\n  Label =  Spring 2027 \nlabel=Second\r\n"
         "action=Open\n"},
        {"ANSI with a byte above 127 elsewhere, ASCII label", kCafe, u"Spring 2027", true,
         "[autorun]\r\nlabel=Spring 2027\r\naction=Caf\xE9\r\n"},
        {"UTF-16, with half a unit at the end", Utf16Le(kUtf16) + "x", u"Каталог 2027", true,
         Utf16Le(u"[autorun]\r\nlabel=Каталог 2027\r\naction=Открыть меню документов\r\n") + "x"},
        {"ASCII text, a label that is not", kAnsi, u"Каталог 2027", true,
         Utf16Le(u"; by hand\n[Other]\nlabel=Other\n[AutoRun]\nopen=Pagemere.exe\n  Label =  Каталог 2027 \n"
                 u"label=Second\r\naction=Open\n")},
        {"an empty label", "[autorun]\nlabel=\n", u"Spring 2027", true, "[autorun]\nlabel=Spring 2027\n"},
        {"ANSI with a byte above 127 elsewhere, a label that is not", kCafe, u"Каталог 2027", false, ""},
        {"no label", "[autorun]\nopen=Pagemere.exe\n", u"Spring 2027", false, ""},
        {"a label outside the section", "[Other]\nlabel=Spring 2026\n[autorun]\n", u"Spring 2027", false, ""},
        {"UTF-8", "\xEF\xBB\xBF[autorun]\nlabel=Spring 2026\n", u"Spring 2027", false, ""},
    };
    for (const auto& c : kCases) {
        CArray<char> bytes;
        bytes.Add('?');
        bool bChanged =
            RelabelAutorun(reinterpret_cast<const BYTE*>(c.bytes.data()), c.bytes.size(), c.pszLabel, bytes);
        EXPECT_EQ(bChanged, c.bChanged) << c.pszName;
        std::string written(bytes.GetData(), size_t(bytes.GetSize()));
        EXPECT_EQ(written, bChanged ? c.expected : std::string("?")) << c.pszName;
        if (bChanged) {
            CAutorunEntries entries;
            EXPECT_EQ(Parse(written, entries), kAutorunRead) << c.pszName;
            EXPECT_EQ(entries.strLabel, c.pszLabel) << c.pszName;
        }
    }
}

}  // namespace
