#pragma once
#include "CStringArray.h"

// The settings file's format, in one place for the menu and the checker:
// UTF-8 text up to the first zero byte, its tokens separated by ";", empty
// tokens dropped. The first token is the language, the second the viewer
// type, every later one a document entry.

// Lengths from here on are 32-bit signed counts: a settings file of more
// bytes is not read.
const unsigned long long kMaxSettingsLength = 0x7FFFFFFF;

// The two languages of the menu, as the language token names them: the
// menu is Russian exactly when the token is "ru", and English otherwise.
inline constexpr char16_t kRussianLanguage[] = u"ru";
inline constexpr char16_t kEnglishLanguage[] = u"en";
// True exactly when the language token is "ru".
bool IsRussian(const CString& strLanguage);

// The settings' tokens exactly as written; a missing token is empty (no
// token is: empty ones are dropped).
struct CSettingsText {
    CString strLanguage;
    CString strViewerType;
    CStringArray astrEntries;
};

// Splits the settings file's bytes into its tokens, each kept exactly as
// written. Returns false, with settings unchanged, when memory runs out or
// the text is longer than kMaxSettingsLength.
bool SplitSettings(const BYTE* pBytes, size_t nBytes, CSettingsText& settings);

// The settings file's text from its tokens: ";" between them, nothing
// around them.
CString ComposeSettings(const CString& strLanguage, const CString& strViewerType, const CStringArray& astrEntries);
