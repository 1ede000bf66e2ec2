#pragma once
// Ends the process when memory for a small object runs out. The framework's
// classes call it where a failure cannot be reported by a result; code that
// handles large, input-sized amounts asks for memory with the fallible calls
// (CString::SetString, CStringArray::SetSize) and reports the failure itself.
[[noreturn]] void AfxFailOutOfMemory();
