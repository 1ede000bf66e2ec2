#pragma once
#include "PagemereTreeCtrl.h"
#include "win32/CDialog.h"

// The document menu: the tree of documents above Open and Cancel. Open,
// Enter or a double click opens the selected document and leaves the menu
// open; with exactly one document, that one is opened at once and the menu
// never shows.
class CPagemereDlg : public CDialogEx {
public:
    CPagemereDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Lays the dialog out, in the settings' language, for its documents.
    // True when it gave the focus to a control itself (the filled tree).
    bool SetupDialog();
    // Fits the height to the top-level items, the width staying, and puts
    // the tree first.
    void FitToContent();
    void LayoutControls();
    // Places the controls for a client area of cx × cy pixels.
    void LayoutControls(int cx, int cy);
    // Gives the caption the application icon at the sizes of the window's DPI.
    void SetCaptionIcons();
    // Makes the tree the first tab stop and gives it the keyboard focus.
    void PutTreeFirst();

    void OnPaint();
    HICON OnQueryDragIcon();
    void OnOpen();
    void OnSizing(UINT fwSide, LPRECT pRect);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnGetDpiScaledSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnDpiChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutAfterDpiChange(WPARAM wParam, LPARAM lParam);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnTreeDblClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    HICON m_hIcon;
    CPagemereTreeCtrl m_treeDocuments;
    CButton m_btnCancel;
    CButton m_btnOpen;
    int m_nDpi;  // the window's DPI, which the layout is scaled for
    // True while a document is being opened: the opening may wait for an
    // installer, and handles the window's messages meanwhile.
    bool m_bOpening;
    HICON m_hIconCaptionBig;
    HICON m_hIconCaptionSmall;
};
