// The menu's file-system questions (paths/FileSystem.h), answered from the
// disc that the checker holds in memory.
#include "CheckedDisc.h"

#include "paths/FileSystem.h"

namespace {

const CDiscTree* g_pDisc = nullptr;
CString g_strModulePath;
// Every open asks for the viewer's program, often twice: the last answer is kept.
CString g_strLastPath;
const CDiscNode* g_pLastFound = nullptr;

}  // namespace

void SetCheckedDisc(const CDiscTree* pDisc, const CString& strMenuName)
{
    g_pDisc = pDisc;
    g_strModulePath = CString(kDiscPlaceholder) + u"\\" + strMenuName;
    g_strLastPath.Empty();
    g_pLastFound = nullptr;
}

const CDiscNode* FindOnCheckedDisc(const CString& strPath)
{
    if (g_pDisc == nullptr)
        return nullptr;
    if (strPath != g_strLastPath) {
        g_pLastFound = FindOnDisc(*g_pDisc, strPath);
        g_strLastPath = strPath;
    }
    return g_pLastFound;
}

CString GetModulePath()
{
    return g_strModulePath;
}

BOOL FileExists(CString strPath)
{
    return FindOnCheckedDisc(strPath) != nullptr;
}

