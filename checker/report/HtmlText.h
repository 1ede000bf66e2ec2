#pragma once
#include "CString.h"

// Texts of the HTML page. Every text that comes from the disc goes through
// AppendHtmlText: its names and settings may hold "<", "&" and quotes.

// Appends the text as HTML character data that is also safe inside a
// double- or single-quoted attribute: "&", "<", ">", '"' and "'" as
// references, and line breaks, tabs and other control characters written
// as \r, \n, \t or \uXXXX, as the text report shows them.
void AppendHtmlText(CString& strHtml, const CString& strText);
// The same as a new text.
CString FormatHtmlText(const CString& strText);
