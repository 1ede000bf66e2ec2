#pragma once
#include "CString.h"

// Texts of the HTML pages, the report and the page menu. Every text that
// comes from the disc goes through AppendHtmlText, or AppendHtmlHref for a
// link: its names and settings may hold "<", "&" and quotes.

// The Content-Security-Policy of both pages: nothing of a page comes from
// outside it, and nothing in it runs: no script, no fetch, no form, no
// frame; only its own style element and attributes.
extern const char kContentSecurityPolicy[];

// Appends the text as HTML character data, the content of an element (no
// disc text goes into an attribute but a link's, AppendHtmlHref): "&", "<"
// and ">" as references, and line breaks, tabs and other control characters
// written as \r, \n, \t or \uXXXX, as the text report shows them. Quotes are
// text there.
void AppendHtmlText(CString& strHtml, const CString& strText);
// Appends a path or a command line as AppendHtmlText does, with a line break
// opportunity (<wbr>) after each backslash: where the page wraps it in a
// narrow cell whose white space is kept, it breaks between names, never
// inside one and never after an opening quote.
void AppendHtmlPath(CString& strHtml, const CString& strPath);
// Appends a relative path of the disc, names between "\" or "/", as the
// value of a link's href: the names' UTF-8 bytes percent-encoded but for
// letters A to Z, digits and "-._~", which a URL takes as they are, and "/"
// between the names. So "#", "?", "%", "&", blanks and every letter beyond
// ASCII reach the browser as the name's own characters, never as a URL's
// fragment, query or escape, and the attribute needs no reference.
void AppendHtmlHref(CString& strHtml, const CString& strPath);
