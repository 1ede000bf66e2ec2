#pragma once
#include "Options.h"

#include <set>
#include <string>

// One command of the driver: its name, its options, what it does and how it
// is called. Each command lives in a file of its own.
struct CCommand {
    const wchar_t* pszName;
    std::set<std::wstring> setValueOptions;
    std::set<std::wstring> setFlagOptions;
    int (*pfnRun)(const COptions& options);
    const char* pszUsage;
};

// run: starts a program, watches it until it ends, and reports its exit code.
extern const CCommand g_commandRun;

// start: starts a program and leaves it running.
extern const CCommand g_commandStart;

// window: reads the dialog a program shows.
extern const CCommand g_commandWindow;

// tree: reads the items of the dialog's tree view.
extern const CCommand g_commandTree;

// boxes: reads and closes the message boxes a program shows.
extern const CCommand g_commandBoxes;

// resize: resizes the dialog a program shows, from outside.
extern const CCommand g_commandResize;

// dpi: tells the dialog that its DPI has changed, as Windows 10 does.
extern const CCommand g_commandDpi;

// ping: asks the dialog for an answer with a bounded wait, as a broadcast does.
extern const CCommand g_commandPing;

// hold: holds a file open, as another program reading or writing it does.
extern const CCommand g_commandHold;

// wait: waits for a started program to end and gives its exit code.
extern const CCommand g_commandWait;

// console: starts a console program on a console of its own or on the
// driver's, and answers a prompt for Enter.
extern const CCommand g_commandConsole;
