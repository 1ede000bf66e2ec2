#pragma once
// Recording stand-ins for everything the viewers ask of the system: the
// program file's path, the file test, the application's settings, the shell
// starts, the registry and the message box. Each answers from what the test
// put into GetRecordingSystem() and writes down what it was asked, in order.
#include "CString.h"

#include <string>
#include <vector>

class CWnd;

// One shell start: its three texts, whether the caller waited for it, and
// the program it said it starts (empty for a document's association).
struct CRecordedStart {
    CString strFile;
    CString strParameters;
    CString strDirectory;
    bool bWait;
    CString strProgram;
};

// A registry value: the key below its root, the value's name and its text.
struct CRegistryValue {
    CString strKey;
    CString strValueName;
    CString strText;
};

struct CRecordedMessageBox {
    CWnd* pOwner;
    CString strText;
    CString strCaption;
};

struct CRecordingSystem {
    // What the stand-ins answer.
    CString strModulePath;
    CString strLanguage;
    CString strViewerType;
    std::vector<CString> astrExistingPaths;     // FileExists is true for exactly these
    std::vector<CRegistryValue> aMachineValues;  // REG_SZ values of the 32-bit view of HKLM
    std::vector<DWORD> adwStartResults;          // one per start, in turn; 0 once used up

    // What they were asked.
    std::vector<std::string> astrCalls;  // the name of every call below, in order
    std::vector<CString> astrFileTests;
    std::vector<CRegistryValue> aMachineReads;  // without text
    std::vector<CRegistryValue> aUserWrites;    // HKCU
    std::vector<CRecordedStart> aStarts;
    std::vector<CRecordedMessageBox> aMessageBoxes;
};

// The one instance the stand-ins use.
CRecordingSystem& GetRecordingSystem();
// Puts it back to nothing answered and nothing asked.
void ResetRecordingSystem();
