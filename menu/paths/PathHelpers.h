#pragma once
#include "CString.h"
#include "FileSystem.h"

// Building and taking apart Windows paths. The only characters looked at are
// "/", "\" and "."; everything else, drive letters included, is ordinary text.
// Every helper takes its arguments by value and returns a new string.

// The path with every "/" replaced by "\".
CString NormalizeSlashes(CString strPath);
// The normalised path with one "\" appended, unless it is empty or already ends in "\".
CString AddTrailingBackslash(CString strPath);
// The normalised path without any trailing "\".
CString RemoveTrailingBackslashes(CString strPath);
// The last component of the normalised path, once its trailing "\" are removed.
CString GetFileName(CString strPath);
// Everything before that last component, without trailing "\"; empty when there is no "\".
CString GetDir(CString strPath);
// GetDir(path), "\", then the name unchanged; the name alone when GetDir(path) is empty.
CString ReplaceFileName(CString strPath, CString strName);
// The path with the extension of its last component replaced by (or, without one,
// extended by) "." and the extension.
CString ReplaceExtension(CString strPath, CString strExtension);

// The settings file that belongs to the program at the path (a full path or
// a file name): the same path with the extension "ini".
CString GetSettingsPath(CString strProgramPath);

// GetDir(GetModulePath()): the program's folder without a trailing "\", such as E: at a drive's root.
CString GetModuleDir();
