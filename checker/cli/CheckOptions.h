#pragma once
#include "CString.h"

// What "check" was asked to do; init and fix take these options too, for
// the check that follows their writing.
struct CCheckOptions {
    CString strDisc;
    CString strMenuName;  // "Pagemere.exe" unless --menu names another
    bool bJson;
    bool bStrict;
    CString strMedia;  // the medium the disc must fit on, or empty
    CString strHtml;   // --html: the file that gets the report as a page, or empty
};
