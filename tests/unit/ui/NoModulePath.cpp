// Grouping the document list never asks the file system; these complete the
// path helpers' link and fail a test that reaches them.
#include "paths/PathHelpers.h"

#include <gtest/gtest.h>

CString GetModulePath()
{
    ADD_FAILURE() << "the program file's path was asked for";
    return CString();
}

BOOL FileExists(CString)
{
    ADD_FAILURE() << "the file system was searched";
    return FALSE;
}
