#pragma once
#include <windows.h>
#include <commctrl.h>

// Message maps: each window class lists the messages it handles in a static
// table, and falls back to its base class's table. A handler returns true
// when it handled the message and sets lResult to the message's result.

class CWnd;
struct AFX_MSGMAP;

typedef bool (*PFN_MSGHANDLER)(CWnd* pWnd, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
typedef const AFX_MSGMAP* (*PFN_GETBASEMAP)();

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;  // notification code, for WM_COMMAND and WM_NOTIFY
    UINT nID;    // control id, for WM_COMMAND and WM_NOTIFY
    PFN_MSGHANDLER pfnHandler;
};

struct AFX_MSGMAP {
    PFN_GETBASEMAP pfnGetBaseMap;
    const AFX_MSGMAP_ENTRY* pEntries;  // ends with an entry whose handler is null
};

#define DECLARE_MESSAGE_MAP()                  \
public:                                        \
    static const AFX_MSGMAP* GetThisMessageMap(); \
                                               \
protected:                                     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                     \
    {                                                                                   \
        typedef theClass ThisClass;                                                     \
        typedef baseClass TheBaseClass;                                                 \
        static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                   \
        {0, 0, 0, nullptr}};                                                \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                        \
    }

#define ON_WM_PAINT()                                                                    \
    {WM_PAINT, 0, 0, [](CWnd* p, WPARAM, LPARAM, LRESULT&) {                             \
         static_cast<ThisClass*>(p)->OnPaint();                                          \
         return true;                                                                    \
     }},
#define ON_WM_DESTROY()                                                                  \
    {WM_DESTROY, 0, 0, [](CWnd* p, WPARAM, LPARAM, LRESULT&) {                           \
         static_cast<ThisClass*>(p)->OnDestroy();                                        \
         return true;                                                                    \
     }},
#define ON_WM_QUERYDRAGICON()                                                            \
    {WM_QUERYDRAGICON, 0, 0, [](CWnd* p, WPARAM, LPARAM, LRESULT& lResult) {             \
         lResult = reinterpret_cast<LRESULT>(static_cast<ThisClass*>(p)->OnQueryDragIcon()); \
         return true;                                                                    \
     }},
#define ON_WM_SIZING()                                                                   \
    {WM_SIZING, 0, 0, [](CWnd* p, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {      \
         static_cast<ThisClass*>(p)->OnSizing(UINT(wParam), reinterpret_cast<LPRECT>(lParam)); \
         lResult = TRUE;                                                                 \
         return true;                                                                    \
     }},
#define ON_WM_SIZE()                                                                     \
    {WM_SIZE, 0, 0, [](CWnd* p, WPARAM wParam, LPARAM lParam, LRESULT&) {                \
         static_cast<ThisClass*>(p)->OnSize(UINT(wParam), LOWORD(lParam), HIWORD(lParam)); \
         return true;                                                                    \
     }},
#define ON_WM_GETMINMAXINFO()                                                            \
    {WM_GETMINMAXINFO, 0, 0, [](CWnd* p, WPARAM, LPARAM lParam, LRESULT&) {              \
         static_cast<ThisClass*>(p)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); \
         return true;                                                                    \
     }},
// Any message, to a handler that takes its parameters and gives its result.
#define ON_MESSAGE(message, memberFxn)                                                   \
    {message, 0, 0, [](CWnd* p, WPARAM wParam, LPARAM lParam, LRESULT& lResult) {        \
         lResult = static_cast<ThisClass*>(p)->memberFxn(wParam, lParam);                \
         return true;                                                                    \
     }},
#define ON_BN_CLICKED(id, memberFxn)                                                     \
    {WM_COMMAND, BN_CLICKED, id, [](CWnd* p, WPARAM, LPARAM, LRESULT&) {                 \
         static_cast<ThisClass*>(p)->memberFxn();                                        \
         return true;                                                                    \
     }},
#define ON_NOTIFY(code, id, memberFxn)                                                   \
    {WM_NOTIFY, UINT(code), id, [](CWnd* p, WPARAM, LPARAM lParam, LRESULT& lResult) {   \
         static_cast<ThisClass*>(p)->memberFxn(reinterpret_cast<NMHDR*>(lParam), &lResult); \
         return true;                                                                    \
     }},
