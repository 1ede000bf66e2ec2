#pragma once
#include "CString.h"

// Lines broken at blanks to the width of a console, so that a console
// window does not cut words at its edge ("Smart App C" / "ontrol").

// Returns the text with each line longer than nWidth characters broken at
// the blanks nearest the width: the blanks there give way to a line end and
// the line's own indentation (its leading blanks), so that a message under
// a heading stays under it. A word longer than the line is never cut: it
// stands on a line of its own. Characters are counted as UTF-16 units, a
// surrogate pair as one. nColumn is where the text starts (0 at a line's
// start: text written before may have left the line open) and gets where
// it ends.
CString WrapLines(const CString& strText, int nWidth, int& nColumn);
