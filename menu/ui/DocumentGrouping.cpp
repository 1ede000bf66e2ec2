#include "DocumentGrouping.h"

#include "CArray.h"
#include "COwnedArray.h"
#include "paths/PathHelpers.h"

#include <string.h>

namespace {

// One level of the tree being filled: entries of the list that share the
// folder names above this level, and the run in progress. Every text of the
// level is a part of an entry; nothing is copied until an item needs it.
struct CLevel {
    CArray<INT_PTR> aEntries;  // indices into the list
    int nOffset;               // where the entries' remainders start
    HTREEITEM hParent;
    INT_PTR iNext;             // the next entry to handle
    CArray<INT_PTR> aRun;      // entries of the run in progress
    int nRunNameLength;        // the run's name is the first run entry's text of this length at nOffset
    CString strPrefix;         // the level's normalised path prefix, once an item needed it
    bool bPrefixKnown;
};

class CGrouper {
public:
    CGrouper(CDocumentTreeBuilder& tree, const CStringArray& paths, const CString& strPrefix)
        : m_tree(tree), m_paths(paths), m_strBasePrefix(NormalizeSlashes(strPrefix))
    {
    }

    void Run(HTREEITEM hParent)
    {
        CLevel* pLevel = new CLevel;
        for (INT_PTR i = 0; i < m_paths.GetSize(); ++i)
            pLevel->aEntries.Add(i);
        Start(pLevel, 0, hParent);

        COwnedArray<CLevel> stack;
        stack.Add(pLevel);
        while (!stack.IsEmpty()) {
            CLevel& level = stack.GetLast();
            if (level.iNext < level.aEntries.GetSize()) {
                CLevel* pChild = HandleEntry(level, level.aEntries[level.iNext++]);
                if (pChild != nullptr)
                    stack.Add(pChild);
                continue;
            }
            // The level is done but for its last run, whose folder may now go
            // in its place: the level itself has nothing left to do.
            CLevel* pChild = level.aRun.IsEmpty() ? nullptr : FlushRun(level);
            stack.RemoveLast();
            if (pChild != nullptr)
                stack.Add(pChild);
        }
    }

private:
    void Start(CLevel* pLevel, int nOffset, HTREEITEM hParent)
    {
        pLevel->nOffset = nOffset;
        pLevel->hParent = hParent;
        pLevel->iNext = 0;
        pLevel->nRunNameLength = 0;
        pLevel->bPrefixKnown = false;
    }

    const char16_t* Text(INT_PTR iEntry, int nOffset) const { return m_paths[iEntry].GetString() + nOffset; }

    // Handles one entry of the level; returns the level of a run that a
    // different name has just ended, to be filled before this one goes on.
    CLevel* HandleEntry(CLevel& level, INT_PTR iEntry)
    {
        const CString& strEntry = m_paths[iEntry];
        int iSlash = strEntry.Find(u'\\', level.nOffset);
        if (iSlash < 0) {
            InsertOpenable(level, CString(Text(iEntry, level.nOffset), strEntry.GetLength() - level.nOffset),
                           kDocumentImage, iEntry);
            return nullptr;
        }
        int nName = iSlash - level.nOffset;
        if (iSlash == strEntry.GetLength() - 1) {
            InsertOpenable(level, CString(Text(iEntry, level.nOffset), nName), kFolderImage, iEntry);
            return nullptr;
        }
        CLevel* pChild = nullptr;
        if (!IsRunName(level, Text(iEntry, level.nOffset), nName)) {
            if (!level.aRun.IsEmpty())
                pChild = FlushRun(level);
            level.nRunNameLength = nName;
        }
        level.aRun.Add(iEntry);
        return pChild;
    }

    bool IsRunName(const CLevel& level, const char16_t* pchName, int nName) const
    {
        return !level.aRun.IsEmpty() && nName == level.nRunNameLength &&
               memcmp(pchName, Text(level.aRun[0], level.nOffset), nName * sizeof(char16_t)) == 0;
    }

    // Inserts the group folder of the level's run and returns the level that
    // fills it; the level's run is then empty.
    CLevel* FlushRun(CLevel& level)
    {
        HTREEITEM hFolder =
            m_tree.InsertItem(CString(Text(level.aRun[0], level.nOffset), level.nRunNameLength), kFolderImage,
                              level.hParent, nullptr);
        CLevel* pChild = new CLevel;
        pChild->aEntries.Swap(level.aRun);
        Start(pChild, level.nOffset + level.nRunNameLength + 1, hFolder);
        return pChild;
    }

    void InsertOpenable(CLevel& level, const CString& strText, int nImage, INT_PTR iEntry)
    {
        HTREEITEM hItem = m_tree.InsertItem(strText, nImage, level.hParent,
                                            new CString(AddTrailingBackslash(GetPrefix(level)) + strText));
        m_tree.SetItemEntry(hItem, iEntry);
    }

    // The prefix of the level, normalised: the base prefix, then each folder
    // name above the level, every one joined on by AddTrailingBackslash.
    const CString& GetPrefix(CLevel& level)
    {
        if (!level.bPrefixKnown) {
            CString strPrefix = m_strBasePrefix;
            if (level.nOffset > 0) {
                const CString& strEntry = m_paths[level.aEntries[0]];
                int iStart = 0;
                for (int iSlash = strEntry.Find(u'\\'); iSlash >= 0 && iSlash < level.nOffset;
                     iSlash = strEntry.Find(u'\\', iStart)) {
                    // The prefix is normalised already, so only the backslash is missing.
                    if (!strPrefix.IsEmpty() && strPrefix[strPrefix.GetLength() - 1] != u'\\')
                        strPrefix += u'\\';
                    strPrefix += NormalizeSlashes(CString(strEntry.GetString() + iStart, iSlash - iStart));
                    iStart = iSlash + 1;
                }
            }
            level.strPrefix.Swap(strPrefix);
            level.bPrefixKnown = true;
        }
        return level.strPrefix;
    }

    CDocumentTreeBuilder& m_tree;
    const CStringArray& m_paths;
    CString m_strBasePrefix;
};

}  // namespace

void InsertPaths(CDocumentTreeBuilder& tree, const CStringArray& paths, CString strPrefix, HTREEITEM hParent)
{
    CGrouper(tree, paths, strPrefix).Run(hParent);
}
