// wdrive tree --pid <process id> [--wait-ms <ms>] [--max-items <count>]
//
// Reads the tree view of the process's dialog item by item, the way an
// accessibility tool does: every item, its children straight after it, with
// what the user sees of it.
//
// Answer: {"pid", "item_height", "visible_count", "indent" (how far a level
// is indented, in pixels: for a top-level item the label's left edge lies
// that far plus the width of the tree's images from the client area's left
// edge), "items": [{"level" (0 at
// the top), "text", "image", "selected_image", "children" (the item's child
// count flag), "selected", "expanded", "data" (whether the item carries a
// value), "label" (the screen rectangle of its text, or null when it is
// scrolled out of view)}]}.
#include "Commands.h"
#include "Output.h"
#include "RemoteBuffer.h"
#include "TargetWindows.h"

#include <commctrl.h>

#include <algorithm>

namespace {

const int TEXT_UNITS = 1024;
const size_t ITEM_OFFSET = 0;
const size_t RECT_OFFSET = 256;
const size_t TEXT_OFFSET = 512;

HWND FindTree(HWND hwndDialog)
{
    for (HWND hwnd = GetWindow(hwndDialog, GW_CHILD); hwnd != nullptr; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        wchar_t szClass[32] = {};
        GetClassNameW(hwnd, szClass, 32);
        if (lstrcmpiW(szClass, WC_TREEVIEWW) == 0)
            return hwnd;
    }
    return nullptr;
}

class CTreeReader {
public:
    CTreeReader(HWND hwndTree, const CRemoteBuffer& buffer) : m_hwndTree(hwndTree), m_buffer(buffer) {}

    // Appends every item of the tree in display order, children straight
    // after their parent. Iterative, so that any depth of nesting can be
    // read; false when the tree did not answer.
    bool ReadAll(std::vector<CJsonObject>& aItems, size_t cMaxItems)
    {
        int nLevel = 0;
        HTREEITEM hItem = Next(nullptr, TVGN_ROOT);
        while (hItem != nullptr && aItems.size() < cMaxItems) {
            CJsonObject item;
            if (!ReadItem(hItem, nLevel, item))
                return false;
            aItems.push_back(item);
            if (HTREEITEM hChild = Next(hItem, TVGN_CHILD)) {
                hItem = hChild;
                ++nLevel;
                continue;
            }
            // Up until an item has a next sibling.
            for (; hItem != nullptr; --nLevel) {
                if (HTREEITEM hNext = Next(hItem, TVGN_NEXT)) {
                    hItem = hNext;
                    break;
                }
                hItem = Next(hItem, TVGN_PARENT);
            }
        }
        return true;
    }

private:
    HTREEITEM Next(HTREEITEM hItem, WPARAM nRelation) const
    {
        LRESULT lResult = 0;
        SendBounded(m_hwndTree, TVM_GETNEXTITEM, nRelation, reinterpret_cast<LPARAM>(hItem), lResult);
        return reinterpret_cast<HTREEITEM>(lResult);
    }

    bool ReadItem(HTREEITEM hItem, int nLevel, CJsonObject& item) const
    {
        TVITEMW tvi = {};
        tvi.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN
                 | TVIF_PARAM;
        tvi.hItem = hItem;
        tvi.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
        tvi.pszText = static_cast<LPWSTR>(m_buffer.At(TEXT_OFFSET));
        tvi.cchTextMax = TEXT_UNITS;
        std::wstring strText(TEXT_UNITS, L'\0');
        LRESULT lResult = 0;
        if (!m_buffer.Write(ITEM_OFFSET, &tvi, sizeof(tvi))
            || !SendBounded(m_hwndTree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(m_buffer.At(ITEM_OFFSET)), lResult)
            || !m_buffer.Read(ITEM_OFFSET, &tvi, sizeof(tvi))
            || !m_buffer.Read(TEXT_OFFSET, &strText[0], TEXT_UNITS * sizeof(wchar_t)))
            return false;
        strText.resize(std::min(strText.find(L'\0'), size_t(TEXT_UNITS - 1)));

        item.Add("level", uint64_t(nLevel))
            .Add("text", strText)
            .AddSigned("image", tvi.iImage)
            .AddSigned("selected_image", tvi.iSelectedImage)
            .AddSigned("children", tvi.cChildren)
            .AddBool("selected", (tvi.state & TVIS_SELECTED) != 0)
            .AddBool("expanded", (tvi.state & TVIS_EXPANDED) != 0)
            .AddBool("data", tvi.lParam != 0);

        // TVM_GETITEMRECT takes the item in the rectangle it fills.
        RECT rc = {};
        if (m_buffer.Write(RECT_OFFSET, &hItem, sizeof(hItem))
            && SendBounded(m_hwndTree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(m_buffer.At(RECT_OFFSET)),
                           lResult)
            && lResult != 0 && m_buffer.Read(RECT_OFFSET, &rc, sizeof(rc))) {
            MapWindowPoints(m_hwndTree, HWND_DESKTOP, reinterpret_cast<POINT*>(&rc), 2);
            item.AddNumbers("label", RectNumbers(rc));
        } else {
            item.AddNull("label");
        }
        return true;
    }

    HWND m_hwndTree;
    const CRemoteBuffer& m_buffer;
};

int ReadTree(const COptions& options)
{
    CTarget target;
    if (int nFailure = FindTarget(options, target))
        return nFailure;
    HWND hwndTree = FindTree(target.hwndDialog);
    if (hwndTree == nullptr)
        return WriteFailure(L"the dialog has no tree view", ERROR_NOT_FOUND);
    CRemoteBuffer buffer(target.dwProcessId, TEXT_OFFSET + TEXT_UNITS * sizeof(wchar_t));
    if (!buffer.Valid())
        return WriteFailure(L"no memory in the process", GetLastError());

    LRESULT lItemHeight = 0;
    LRESULT lVisibleCount = 0;
    LRESULT lIndent = 0;
    std::vector<CJsonObject> aItems;
    CTreeReader reader(hwndTree, buffer);
    if (!SendBounded(hwndTree, TVM_GETITEMHEIGHT, 0, 0, lItemHeight)
        || !SendBounded(hwndTree, TVM_GETVISIBLECOUNT, 0, 0, lVisibleCount)
        || !SendBounded(hwndTree, TVM_GETINDENT, 0, 0, lIndent)
        || !reader.ReadAll(aItems, size_t(options.Number(L"--max-items", SIZE_MAX))))
        return WriteFailure(L"the tree view did not answer", ERROR_TIMEOUT);

    WriteResult(CJsonObject()
                    .Add("pid", target.dwProcessId)
                    .AddSigned("item_height", lItemHeight)
                    .AddSigned("visible_count", lVisibleCount)
                    .AddSigned("indent", lIndent)
                    .Add("items", aItems));
    return 0;
}

}  // namespace

const CCommand g_commandTree = {
    L"tree",
    {TARGET_OPTIONS, L"--max-items"},
    {},
    ReadTree,
    "tree --pid <process id> [--wait-ms <ms>] [--max-items <count>]",
};
