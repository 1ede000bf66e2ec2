#pragma once
#include "CString.h"

// One start through the shell (LaunchFile in ViewerPlatform.h): the three
// texts of SHELLEXECUTEINFOW, and what they start.
struct CLaunch {
    CString strFile;        // lpFile: the program in quotes, or the document itself
    CString strParameters;  // lpParameters
    CString strDirectory;   // lpDirectory
    // The program that the start runs; empty when the document goes to the
    // program that the user's machine associates with its type.
    CString strProgram;
};

// A start of the program with the parameters, in the directory.
inline CLaunch ProgramLaunch(const CString& strProgram, const CString& strParameters, const CString& strDirectory)
{
    return {u"\"" + strProgram + u"\"", strParameters, strDirectory, strProgram};
}

// The document opened with the program that its type is associated with.
inline CLaunch AssociationLaunch(const CString& strDocument, const CString& strDirectory)
{
    return {strDocument, CString(), strDirectory, CString()};
}
