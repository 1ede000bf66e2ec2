// The start-up benchmark's baseline: the least a program can do to show what
// the menu shows for a flat list of documents. It runs the menu's own dialog
// template with the same icons and manifest, reads the settings file next to
// it (the same text the menu reads) and inserts every document entry as a
// top-level item with the document image, the tree's redrawing off while it
// fills. Cancel, Escape or the close box end it.
#include <windows.h>
#include <commctrl.h>

#include "res/resource.h"

namespace {

HIMAGELIST g_hImages;

// The settings text next to the program, as UTF-16; null when there is none.
wchar_t* ReadSettingsText()
{
    wchar_t szPath[MAX_PATH + 1];
    DWORD nLength = GetModuleFileNameW(nullptr, szPath, MAX_PATH + 1);
    if (nLength < 4 || nLength > MAX_PATH)
        return nullptr;
    lstrcpyW(szPath + nLength - 3, L"ini");
    HANDLE hFile = CreateFileW(szPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return nullptr;
    DWORD nSize = GetFileSize(hFile, nullptr), nRead = 0;
    char* pBytes = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, nSize + 1));
    wchar_t* pText = nullptr;
    if (pBytes != nullptr && ReadFile(hFile, pBytes, nSize, &nRead, nullptr)) {
        int nChars = MultiByteToWideChar(CP_UTF8, 0, pBytes, int(nRead), nullptr, 0);
        pText = static_cast<wchar_t*>(HeapAlloc(GetProcessHeap(), 0, (nChars + 1) * sizeof(wchar_t)));
        if (pText != nullptr)
            pText[MultiByteToWideChar(CP_UTF8, 0, pBytes, int(nRead), pText, nChars)] = 0;
    }
    HeapFree(GetProcessHeap(), 0, pBytes);
    CloseHandle(hFile);
    return pText;
}

void FillTree(HWND hTree)
{
    g_hImages = ImageList_Create(16, 16, ILC_COLORDDB | ILC_MASK, 5, 5);
    ImageList_AddIcon(g_hImages, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_DOCUMENT)));
    ImageList_AddIcon(g_hImages, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_FOLDER)));
    SendMessageW(hTree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(g_hImages));

    wchar_t* pText = ReadSettingsText();
    if (pText == nullptr)
        return;
    SendMessageW(hTree, WM_SETREDRAW, FALSE, 0);
    int nToken = 0;
    for (wchar_t* p = pText; *p != 0;) {
        while (*p == L';')
            ++p;
        wchar_t* pStart = p;
        while (*p != 0 && *p != L';')
            ++p;
        if (p == pStart)
            break;
        bool bLast = *p == 0;
        *p = 0;
        // The language and the viewer type come first.
        if (nToken++ >= 2) {
            TVINSERTSTRUCTW insert = {};
            insert.hParent = TVI_ROOT;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
            insert.item.pszText = pStart;
            SendMessageW(hTree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
        }
        if (!bLast)
            ++p;
    }
    SendMessageW(hTree, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hTree, nullptr, TRUE);
    HeapFree(GetProcessHeap(), 0, pText);
}

INT_PTR CALLBACK DialogProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM)
{
    switch (uMsg) {
    case WM_INITDIALOG: {
        HICON hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
        SendMessageW(hDlg, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(hIcon));
        SendMessageW(hDlg, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
        FillTree(GetDlgItem(hDlg, IDC_TREE_DOCUMENTS));
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            EndDialog(hDlg, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, LPWSTR, int)
{
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_PAGEMERE_DIALOG), nullptr, DialogProc, 0);
    return 0;
}
