#pragma once
#include "CArray.h"
#include "CString.h"

// The autorun entry that init writes at the disc's top.

// The entry's text, lines ended by CR LF: open= and icon= the menu program,
// label= the label, action= what the entry does, in Russian when the
// language is "ru" and in English otherwise.
CString ComposeAutorun(const CString& strMenuName, const CString& strLabel, const CString& strLanguage);

// The text's bytes as Windows reads them: plain ASCII when every character
// is ASCII, otherwise UTF-16 LE after a byte-order mark.
void EncodeAutorun(const CString& strText, CArray<char>& bytes);
