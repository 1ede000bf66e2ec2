#include "RecordingTreeBuilder.h"

#include "TestText.h"

namespace {

// Items are numbered from 1, so no handle is null or the root.
HTREEITEM ToHandle(size_t iItem)
{
    return reinterpret_cast<HTREEITEM>(iItem + 1);
}

size_t ToIndex(HTREEITEM hItem)
{
    return reinterpret_cast<size_t>(hItem) - 1;
}

}  // namespace

HTREEITEM CRecordingTreeBuilder::InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath)
{
    int nLevel = 0;
    int iParent = -1;
    if (hParent == TVI_ROOT) {
        nLevel = 1;
    } else if (ToIndex(hParent) < m_aItems.size()) {
        iParent = int(ToIndex(hParent));
        nLevel = m_aItems[iParent].nLevel + 1;
    } else {
        m_astrMisuses.push_back("an item inserted below an unknown parent");
    }
    m_aItems.push_back({nLevel, iParent, strText, nImage, std::unique_ptr<CString>(pstrPath)});
    return ToHandle(m_aItems.size() - 1);
}

std::vector<std::string> CRecordingTreeBuilder::Describe() const
{
    std::vector<std::string> lines;
    for (const CItem& item : m_aItems) {
        std::string strKind = item.nImage == kDocumentImage && item.pstrPath != nullptr ? "document"
                              : item.nImage == kFolderImage && item.pstrPath != nullptr  ? "folder"
                              : item.nImage == kFolderImage                              ? "group"
                                                    : "image " + std::to_string(item.nImage) + " without a path";
        std::string strLine = std::to_string(item.nLevel) + "|" +
                              DescribeText(item.strText.GetString(), item.strText.GetLength()) + "|" + strKind;
        if (item.pstrPath != nullptr)
            strLine += "|" + DescribeText(item.pstrPath->GetString(), item.pstrPath->GetLength());
        lines.push_back(strLine);
    }
    return lines;
}
