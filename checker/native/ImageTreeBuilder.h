#pragma once
#include "disc/DiscTree.h"

#include <string>
#include <unordered_map>

// Builds a disc tree from entries named by their path below the image's
// top, with "/" between names, as libarchive lists them: each entry is added
// with every folder above it that is not there yet. Folders are found by
// their path in a hash table, in whatever order the entries arrive.
class CImageTreeBuilder {
public:
    explicit CImageTreeBuilder(CDiscTree& disc) : m_disc(disc) {}

    void Add(const CString& strPath, bool bFolder, uint64_t nSize);

private:
    static std::u16string GetKey(const CString& strPath);
    // The folder at the path, made with those above it when not there yet:
    // a loop, so that a deep path costs heap, not stack.
    CDiscNode* FindFolder(const CString& strFolder);

    CDiscTree& m_disc;
    std::unordered_map<std::u16string, CDiscNode*> m_folders;
};
