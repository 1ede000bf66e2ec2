#include "CWnd.h"

namespace {

const AFX_MSGMAP_ENTRY g_noEntries[] = {{0, 0, 0, nullptr}};
const AFX_MSGMAP g_rootMap = {nullptr, g_noEntries};

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (entry.nMessage != nMsg)
        return false;
    if (nMsg == WM_COMMAND)
        return entry.nCode == HIWORD(wParam) && entry.nID == LOWORD(wParam);
    if (nMsg == WM_NOTIFY) {
        const NMHDR* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        return entry.nCode == pNMHDR->code && entry.nID == pNMHDR->idFrom;
    }
    return true;
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_bLeaveDefault(false) {}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return reinterpret_cast<CWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void CWnd::SetWindowText(const CString& strText)
{
    ::SetWindowTextW(m_hWnd, reinterpret_cast<LPCWSTR>(strText.GetString()));
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy,
                          nFlags);
}

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageW(m_hWnd, nMsg, wParam, lParam);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    ::SendMessageW(m_hWnd, WM_SETREDRAW, bRedraw, 0);
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

bool CWnd::OnChildNotify(NMHDR*, LRESULT*)
{
    return false;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    return &g_rootMap;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return &g_rootMap;
}

bool CWnd::OnWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->pEntries; pEntry->pfnHandler != nullptr; ++pEntry) {
            if (!Matches(*pEntry, nMsg, wParam, lParam))
                continue;
            // Handlers may send further messages, each with a request of its own.
            bool bSavedLeaveDefault = m_bLeaveDefault;
            m_bLeaveDefault = false;
            bool bHandled = pEntry->pfnHandler(this, wParam, lParam, lResult);
            bool bLeaveDefault = m_bLeaveDefault;
            m_bLeaveDefault = bSavedLeaveDefault;
            return bHandled && !bLeaveDefault;
        }
    }
    return false;
}

void CWnd::LeaveDefaultToDialogManager()
{
    m_bLeaveDefault = true;
}

HINSTANCE AfxGetResourceHandle()
{
    return GetModuleHandleW(nullptr);
}
