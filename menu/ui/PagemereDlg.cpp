#include "PagemereDlg.h"

#include "MenuLayout.h"
#include "res/resource.h"
#include "res/UserTexts.h"
#include "settings/AppSettings.h"
#include "settings/SettingsText.h"
#include "viewers/ViewerFactory.h"
#include "win32/CPaintDC.h"
#include "win32/Dpi.h"

namespace {

// Posted to the dialog by itself when its DPI changes, so that it lays its
// controls out once the dialog manager has scaled them.
const UINT WM_LAYOUT_AFTER_DPI_CHANGE = WM_APP + 1;

// The application icon's smallest image. For a smaller caption icon (16 at
// 100 %) the caption gets the large icon, which Windows scales down as it
// draws the caption.
const int kSmallestCaptionImage = 20;

// The small one may be the big one.
void DestroyCaptionIcons(HICON hBig, HICON hSmall)
{
    if (hSmall != nullptr && hSmall != hBig)
        DestroyIcon(hSmall);
    if (hBig != nullptr)
        DestroyIcon(hBig);
}

void Move(CWnd& wnd, const CPlacement& place)
{
    wnd.MoveWindow(place.x, place.y, place.cx, place.cy);
}

}  // namespace

CPagemereDlg::CPagemereDlg()
    : CDialogEx(IDD_PAGEMERE_DIALOG, nullptr),
      m_nDpi(kDefaultDpi),
      m_bOpening(false),
      m_hIconCaptionBig(nullptr),
      m_hIconCaptionSmall(nullptr)
{
    m_hIcon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

void CPagemereDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE_DOCUMENTS, m_treeDocuments);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDOK, m_btnOpen);
}

BEGIN_MESSAGE_MAP(CPagemereDlg, CDialogEx)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDOK, OnOpen)
    ON_WM_SIZING()
    ON_WM_SIZE()
    ON_MESSAGE(WM_GETDPISCALEDSIZE, OnGetDpiScaledSize)
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
    ON_MESSAGE(WM_LAYOUT_AFTER_DPI_CHANGE, OnLayoutAfterDpiChange)
    ON_WM_GETMINMAXINFO()
    ON_NOTIFY(NM_DBLCLK, IDC_TREE_DOCUMENTS, OnTreeDblClick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CPagemereDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    m_nDpi = GetWindowDpi(m_hWnd);
    KeepDialogSizeOnDpiChange(m_hWnd);
    SetCaptionIcons();
    // WM_INITDIALOG: TRUE has the dialog manager give the focus to the
    // control in wParam, the first tab stop of the template's order (Open,
    // with no document); FALSE once the procedure gave the focus itself, as
    // the filled menu's fit does (PutTreeFirst).
    return SetupDialog() ? FALSE : TRUE;
}

void CPagemereDlg::PutTreeFirst()
{
    // The dialog manager's tab order (GetNextDlgTabItem: "the order they were
    // created in the dialog box template") is the order of the controls
    // among the dialog's children, the Z order, where each control the
    // template creates goes below the one before; the template creates the
    // tree after the buttons. SetWindowPos with HWND_TOP (null) puts it
    // above them, the first tab stop, moving or sizing nothing.
    m_treeDocuments.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetFocus(m_treeDocuments.GetSafeHwnd());
}

bool CPagemereDlg::SetupDialog()
{
    LayoutControls();
    // The template holds the English texts.
    if (IsRussian(GetLanguage())) {
        const CUserTexts& texts = GetUserTexts(true);
        SetWindowText(texts.pszDialogCaption);
        m_btnOpen.SetWindowText(texts.pszOpenButton);
        m_btnCancel.SetWindowText(texts.pszCancelButton);
    }
    // With no document the controls keep the template's order: Open,
    // Cancel, the empty tree.
    const CStringArray& astrDocuments = GetDocuments();
    if (astrDocuments.GetSize() == 1) {
        // A single document needs no menu: it is opened, and the dialog ends
        // before it is ever shown.
        ViewDocument(this, astrDocuments[0]);
        CDialogEx::OnOK();
    } else if (astrDocuments.GetSize() > 1) {
        m_treeDocuments.FillTree(m_nDpi);
        FitToContent();
        return true;
    }
    return false;
}

void CPagemereDlg::FitToContent()
{
    HTREEITEM hItem = m_treeDocuments.GetRootItem();
    RECT rcItem = {};
    m_treeDocuments.GetItemRect(hItem, &rcItem, TRUE);
    // Counting stops at kMaxFittedRows: each step names an item, which the
    // control may have to search for.
    int nTopLevelItems = 0;
    for (; hItem != nullptr && nTopLevelItems < kMaxFittedRows; hItem = m_treeDocuments.GetNextSiblingItem(hItem))
        ++nTopLevelItems;
    int nNewTreeHeight = GetFittedTreeHeight(rcItem.bottom - rcItem.top, nTopLevelItems);

    RECT rcTree;
    m_treeDocuments.GetWindowRect(&rcTree);
    m_treeDocuments.SetWindowPos(nullptr, 0, 0, rcTree.right - rcTree.left, nNewTreeHeight, SWP_NOMOVE | SWP_NOZORDER);

    RECT rcDialog;
    GetWindowRect(&rcDialog);
    SetWindowPos(nullptr, 0, 0, rcDialog.right - rcDialog.left,
                 GetFittedDialogHeight(rcDialog.bottom - rcDialog.top, rcTree.bottom - rcTree.top, nNewTreeHeight,
                                       GetSystemMetricForDpi(SM_CYHSCROLL, m_nDpi)),
                 SWP_NOMOVE | SWP_NOZORDER);
    LayoutControls();
    // The resizes keep the Z order (SWP_NOZORDER); the tree is put first on
    // purpose, the first tab stop with the focus, so that the arrow keys and
    // Enter work on the documents at once.
    PutTreeFirst();
}

void CPagemereDlg::LayoutControls()
{
    RECT rcClient;
    GetClientRect(&rcClient);
    LayoutControls(rcClient.right - rcClient.left, rcClient.bottom - rcClient.top);
}

void CPagemereDlg::LayoutControls(int cx, int cy)
{
    Move(m_treeDocuments, GetTreePlacement(cx, cy, m_nDpi));
    RECT rc;
    m_btnOpen.GetWindowRect(&rc);
    Move(m_btnOpen, GetOpenButtonPlacement(cx, cy, rc.right - rc.left, rc.bottom - rc.top, m_nDpi));
    m_btnCancel.GetWindowRect(&rc);
    Move(m_btnCancel, GetCancelButtonPlacement(cx, cy, rc.right - rc.left, rc.bottom - rc.top, m_nDpi));
}

void CPagemereDlg::SetCaptionIcons()
{
    HICON hOldBig = m_hIconCaptionBig;
    HICON hOldSmall = m_hIconCaptionSmall;
    m_hIconCaptionBig = LoadIconOfSize(AfxGetResourceHandle(), IDR_MAINFRAME, GetSystemMetricForDpi(SM_CXICON, m_nDpi));
    int nSmallSize = GetSystemMetricForDpi(SM_CXSMICON, m_nDpi);
    m_hIconCaptionSmall = nSmallSize < kSmallestCaptionImage
                              ? m_hIconCaptionBig
                              : LoadIconOfSize(AfxGetResourceHandle(), IDR_MAINFRAME, nSmallSize);
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIconCaptionBig));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconCaptionSmall));
    DestroyCaptionIcons(hOldBig, hOldSmall);
}

void CPagemereDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialogEx::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rc;
    GetClientRect(&rc);
    int x = (rc.right - rc.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rc.bottom - rc.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc.GetSafeHdc(), x, y, m_hIcon);
}

HICON CPagemereDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

void CPagemereDlg::OnOpen()
{
    HTREEITEM hItem = m_treeDocuments.GetSelectedItem();
    if (hItem == nullptr)
        return;
    const CString* pstrPath = reinterpret_cast<const CString*>(m_treeDocuments.GetItemData(hItem));
    // While an opening waits for the viewer's installer the dialog is
    // disabled, but a click or key that another program posts still comes
    // here: it opens nothing.
    if (pstrPath == nullptr || m_bOpening)
        return;  // a group folder, or an opening in progress
    m_bOpening = true;
    ViewDocument(this, *pstrPath);
    m_bOpening = false;
}

void CPagemereDlg::OnSizing(UINT, LPRECT pRect)
{
    // The dialog manager's processing leaves the rectangle as it is.
    LeaveDefaultToDialogManager();
    // The window takes the proposed rectangle only after this message, so
    // the controls are placed for the client area that it will have.
    RECT rcWindow;
    RECT rcClient;
    GetWindowRect(&rcWindow);
    GetClientRect(&rcClient);
    LayoutControls(pRect->right - pRect->left - (rcWindow.right - rcWindow.left - rcClient.right),
                   pRect->bottom - pRect->top - (rcWindow.bottom - rcWindow.top - rcClient.bottom));
}

void CPagemereDlg::OnSize(UINT nType, int cx, int cy)
{
    // Every change of size comes here, also those without a drag of the
    // frame: a snap to a screen edge, a restore, another program's resize.
    if (nType != SIZE_MINIMIZED)
        LayoutControls(cx, cy);
}

LRESULT CPagemereDlg::OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam)
{
    // WM_GETDPISCALEDSIZE (Windows 10 1703 and later): the size given here
    // becomes the size of the rectangle that WM_DPICHANGED suggests. The
    // size in lParam is the window's pending size at its present DPI.
    SIZE* pSize = reinterpret_cast<SIZE*>(lParam);
    CExtent size = GetDpiScaledWindowSize(pSize->cx, pSize->cy, m_nDpi, int(LOWORD(wParam)));
    pSize->cx = size.cx;
    pSize->cy = size.cy;
    return TRUE;
}

LRESULT CPagemereDlg::OnDpiChanged(WPARAM wParam, LPARAM lParam)
{
    m_nDpi = LOWORD(wParam);
    SetCaptionIcons();
    m_treeDocuments.OnDpiChanged(m_nDpi);
    // This code alone sizes the dialog: it takes the rectangle that
    // WM_DPICHANGED suggests, as the message's documentation asks, and the
    // dialog manager's own resize of a Per Monitor v2 dialog is turned off
    // (KeepDialogSizeOnDpiChange). The rectangle's size is the one this
    // dialog answered to WM_GETDPISCALEDSIZE: the manifest makes the menu per
    // monitor only where Windows knows Per Monitor v2 (Windows 10 1703 and
    // later), which sends both messages, and system aware elsewhere, where
    // neither comes. The resize lays the controls out.
    const RECT* pRect = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(nullptr, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // On Windows 10 (1703 and later) the dialog manager's processing gives
    // the dialog and its controls the font of the new DPI and places the
    // controls its own way. The buttons have their new size only then, and
    // are placed once more afterwards.
    LeaveDefaultToDialogManager();
    ::PostMessageW(m_hWnd, WM_LAYOUT_AFTER_DPI_CHANGE, 0, 0);
    return 0;
}

LRESULT CPagemereDlg::OnLayoutAfterDpiChange(WPARAM, LPARAM)
{
    LayoutControls();
    return 0;
}

void CPagemereDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    lpMMI->ptMinTrackSize.x = GetMinTrackWidth(m_nDpi);
    lpMMI->ptMinTrackSize.y = GetMinTrackHeight(m_nDpi);
}

void CPagemereDlg::OnTreeDblClick(NMHDR*, LRESULT* pResult)
{
    OnOpen();
    // Zero lets the tree go on with its own double-click handling: a folder
    // opens or closes.
    *pResult = 0;
}

void CPagemereDlg::OnDestroy()
{
    // The dialog goes before its controls: a very deep tree is emptied while
    // that can still be done without recursion.
    m_treeDocuments.DeleteDeepTree();
    // The caption's icons are the dialog's own.
    SendMessage(WM_SETICON, ICON_BIG, 0);
    SendMessage(WM_SETICON, ICON_SMALL, 0);
    DestroyCaptionIcons(m_hIconCaptionBig, m_hIconCaptionSmall);
}
