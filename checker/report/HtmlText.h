#pragma once
#include "CString.h"

// Texts of the HTML page. Every text that comes from the disc goes through
// AppendHtmlText: its names and settings may hold "<", "&" and quotes.

// Appends the text as HTML character data, the content of an element (the
// page puts no disc text into an attribute): "&", "<" and ">" as references,
// and line breaks, tabs and other control characters written as \r, \n, \t
// or \uXXXX, as the text report shows them. Quotes are text there.
void AppendHtmlText(CString& strHtml, const CString& strText);
// Appends a path or a command line as AppendHtmlText does, with a line break
// opportunity (<wbr>) after each backslash: where the page wraps it in a
// narrow cell whose white space is kept, it breaks between names, never
// inside one and never after an opening quote.
void AppendHtmlPath(CString& strHtml, const CString& strPath);
