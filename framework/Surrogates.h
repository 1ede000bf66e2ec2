#pragma once

// The two halves of a UTF-16 surrogate pair, which together are one
// character beyond U+FFFF: a text is never cut between them.

inline bool IsHighSurrogate(char16_t ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

inline bool IsLowSurrogate(char16_t ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}
