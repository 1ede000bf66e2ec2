#include "FakeFileSystem.h"

#include "paths/PathHelpers.h"

#include <vector>

namespace {

CString g_strModulePath;
std::vector<CString> g_astrFiles;

}  // namespace

void SetFakeModulePath(const CString& strPath)
{
    g_strModulePath = strPath;
}

void SetFakeFiles(std::initializer_list<const char16_t*> files)
{
    g_astrFiles.assign(files.begin(), files.end());
}

CString GetModulePath()
{
    return g_strModulePath;
}

BOOL FileExists(CString strPath)
{
    for (const CString& strFile : g_astrFiles) {
        if (strFile == strPath)
            return TRUE;
    }
    return FALSE;
}
