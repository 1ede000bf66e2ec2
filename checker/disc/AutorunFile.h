#pragma once
#include "CString.h"
#include "WinTypes.h"

#include <stddef.h>

// The keys of an autorun.inf's [autorun] section that say what inserting the
// disc offers. A key that is not there stays empty; a key given twice keeps
// its first value, as Windows reads it.
struct CAutorunEntries {
    CString strOpen;          // open=: a program and its parameters
    CString strShellExecute;  // shellexecute=: a file for the shell to open, and its parameters
    CString strIcon;          // icon=: a file, with ",index" for one of its icons
    CString strLabel;         // label=
    CString strAction;        // action=
};

enum AutorunState {
    kAutorunRead,
    kAutorunNoSection,  // no [autorun] section
    kAutorunEncoding,   // neither ANSI nor UTF-16 LE with its byte-order mark
};

// Reads an autorun.inf from its bytes: UTF-16 LE after the byte-order mark
// FF FE, otherwise ANSI text, whose bytes above 127 are taken as Latin-1 (the
// code page of the machine that reads it is not known). Section names and
// keys match in any letter case; blanks around them and around values are
// dropped; lines starting with ";" are comments. A UTF-8 or big-endian
// byte-order mark, or a zero byte in ANSI text, is kAutorunEncoding.
AutorunState ParseAutorunFile(const BYTE* pBytes, size_t nBytes, CAutorunEntries& entries);

// An autorun.inf as ParseAutorunFile reads it, with where its label stands,
// for a change of the label alone.
struct CAutorunText {
    CString strText;          // the text: one unit for each byte of ANSI, for each UTF-16 unit after the mark
    bool bUtf16 = false;      // UTF-16 LE after its byte-order mark, else ANSI
    CAutorunEntries entries;  // as ParseAutorunFile gives them
    int iLabelStart = -1;     // where the value of label= that entries hold starts in strText...
    int iLabelEnd = -1;       // ...and ends, the blanks around it left out; both -1 without label=
};

// Reads an autorun.inf from its bytes as ParseAutorunFile does, into text.
AutorunState ReadAutorunText(const BYTE* pBytes, size_t nBytes, CAutorunText& text);

// The file that a command of open= or shellexecute= names: the text between
// the quotes it starts with, or up to its first blank. strRest gets what
// follows, without the blanks before it.
CString SplitCommandFile(const CString& strCommand, CString& strRest);

// The file that icon= names, without its quotes and its ",index".
CString GetIconFile(const CString& strIcon);
