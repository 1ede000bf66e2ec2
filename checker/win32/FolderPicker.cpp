// The system's folder dialog, in the form this Windows has.
// The headers declare the common item dialog for Vista and later only. The
// program still starts on XP: the dialog is a COM class, asked for at run
// time, and nothing of it is imported.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600

#include "FolderPicker.h"
#include "OwnConsole.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

const wchar_t kTitle[] = L"Choose the disc's folder";

// The common item dialog in its folder mode (IFileOpenDialog with
// FOS_PICKFOLDERS). False when Windows has none (XP: CoCreateInstance
// fails); otherwise strFolder gets the picked folder, or stays empty when
// the user cancels (Show returns HRESULT_FROM_WIN32(ERROR_CANCELLED)).
bool PickWithItemDialog(HWND hwndOwner, CString& strFolder)
{
    IFileOpenDialog* pDialog = nullptr;
    // __uuidof: the ids from the headers, without the library of every id.
    if (FAILED(CoCreateInstance(__uuidof(FileOpenDialog), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IFileOpenDialog),
                                reinterpret_cast<void**>(&pDialog))))
        return false;
    // FOS_FORCEFILESYSTEM: only folders with a path, which the checker reads.
    FILEOPENDIALOGOPTIONS fos = 0;
    pDialog->GetOptions(&fos);
    pDialog->SetOptions(fos | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
    pDialog->SetTitle(kTitle);
    IShellItem* pItem = nullptr;
    if (SUCCEEDED(pDialog->Show(hwndOwner)) && SUCCEEDED(pDialog->GetResult(&pItem))) {
        // The path is the caller's to free, with CoTaskMemFree.
        PWSTR pszPath = nullptr;
        if (SUCCEEDED(pItem->GetDisplayName(SIGDN_FILESYSPATH, &pszPath))) {
            strFolder = CString(reinterpret_cast<const char16_t*>(pszPath));
            CoTaskMemFree(pszPath);
        }
        pItem->Release();
    }
    pDialog->Release();
    return true;
}

// The folder browser of Windows XP (SHBrowseForFolderW), in its resizable
// form (BIF_NEWDIALOGSTYLE, which needs the single-threaded apartment).
// Empty when the user cancels.
CString PickWithFolderBrowser(HWND hwndOwner)
{
    BROWSEINFOW bi = {};
    bi.hwndOwner = hwndOwner;
    bi.lpszTitle = kTitle;
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    PIDLIST_ABSOLUTE pidl = SHBrowseForFolderW(&bi);
    if (pidl == nullptr)
        return CString();
    // SHGetPathFromIDListW fills a buffer of MAX_PATH characters; the
    // item list is the caller's to free, with CoTaskMemFree.
    wchar_t achPath[MAX_PATH];
    CString strFolder;
    if (SHGetPathFromIDListW(pidl, achPath))
        strFolder = CString(reinterpret_cast<const char16_t*>(achPath));
    CoTaskMemFree(pidl);
    return strFolder;
}

}  // namespace

CString PickDiscFolder()
{
    HWND hwndOwner = GetSeenConsoleWindow();
    CString strFolder;
    if (!PickWithItemDialog(hwndOwner, strFolder))
        strFolder = PickWithFolderBrowser(hwndOwner);
    return strFolder;
}
