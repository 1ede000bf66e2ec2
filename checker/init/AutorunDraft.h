#pragma once
#include "CArray.h"
#include "CString.h"

// The autorun entry that init writes at the disc's top, and its label
// changed alone.

// The entry's text, lines ended by CR LF: open= and icon= the menu program,
// label= the label, action= what the entry does, in Russian when the
// language is "ru" and in English otherwise.
CString ComposeAutorun(const CString& strMenuName, const CString& strLabel, const CString& strLanguage);

// The text's bytes as Windows reads them: plain ASCII when every character
// is ASCII, otherwise UTF-16 LE after a byte-order mark.
void EncodeAutorun(const CString& strText, CArray<char>& bytes);

// The bytes of an autorun.inf with the value of the label= that Windows
// reads (ReadAutorunText) replaced by strLabel, every other byte as it was:
// UTF-16 stays UTF-16, ANSI stays ANSI for a label in ASCII. ANSI text
// whose other bytes are ASCII takes a label that is not as init writes
// one: the whole text as EncodeAutorun encodes it (UTF-16 LE after its
// byte-order mark). False, bytes untouched, for a file without such a
// label=, or for ANSI text with other bytes above 127 and a label that is
// not ASCII: the code page of those bytes cannot be told, so neither can
// that of the label.
bool RelabelAutorun(const BYTE* pBytes, size_t nBytes, const CString& strLabel, CArray<char>& bytes);

// What Windows shows of a label that a disc's volume label cuts, as the
// sentence that tells it ("Windows shows at most 16 characters..."); empty
// for a label that it shows whole.
CString DescribeShownLabel(const CString& strLabel);
