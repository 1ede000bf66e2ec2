#pragma once
// A tree that writes down what grouping the document list inserts into it.
#include "ui/DocumentGrouping.h"

#include <memory>
#include <string>
#include <vector>

class CRecordingTreeBuilder : public CDocumentTreeBuilder {
public:
    struct CItem {
        int nLevel;   // 1 below the root, 0 when the parent was unknown
        int iParent;  // index of the parent item; -1 below the root or an unknown parent
        CString strText;
        int nImage;
        std::unique_ptr<CString> pstrPath;  // null for an item without a path
    };

    HTREEITEM InsertItem(const CString& strText, int nImage, HTREEITEM hParent, CString* pstrPath) override;

    const std::vector<CItem>& GetItems() const { return m_aItems; }
    // Every item as "level|text|kind|item path", kind being document, folder
    // (a folder item with a path) or group (a folder item without one).
    std::vector<std::string> Describe() const;
    // Anything done against the rules of a tree: an item inserted below a
    // parent that the tree never gave out.
    const std::vector<std::string>& GetMisuses() const { return m_astrMisuses; }

private:
    std::vector<CItem> m_aItems;
    std::vector<std::string> m_astrMisuses;
};
