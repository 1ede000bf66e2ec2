#pragma once
#include "WinTypes.h"

// A text of UTF-16 code units, always followed by a zero unit. Copies are
// deep: a string passed by value can never change the caller's string.
// Operations that cannot report a failure end the process when memory runs
// out (AfxFailOutOfMemory); SetString reports it instead.
class CString {
public:
    CString();
    CString(const char16_t* psz);
    CString(const char16_t* pch, int nLength);
    // A UTF-8 literal of the program's own source, decoded (Utf8Literals.cpp):
    // texts kept as UTF-8 take half the room in the program.
    CString(const char* pszUtf8);
    CString(const CString& str);
    CString(CString&& str) noexcept;
    ~CString();

    CString& operator=(const CString& str);
    CString& operator=(CString&& str) noexcept;
    CString& operator=(const char16_t* psz);
    // The text appended may be this string or a piece of its own text.
    CString& operator+=(const CString& str);
    CString& operator+=(const char16_t* psz);
    CString& operator+=(char16_t ch);

    int GetLength() const { return m_nLength; }
    bool IsEmpty() const { return m_nLength == 0; }
    const char16_t* GetString() const { return m_pch; }
    char16_t operator[](int iChar) const { return m_pch[iChar]; }

    // Replaces the text by nLength units from pch. Returns false, and leaves
    // the string as it was, when the memory cannot be had.
    bool SetString(const char16_t* pch, int nLength);
    void Empty();
    // Shortens the text to nNewLength units (no longer than it is), keeping
    // its memory for what is appended next.
    void Truncate(int nNewLength);
    // Makes room for nMinLength units and returns the buffer to write them
    // into, or null (the string unchanged) when the memory cannot be had.
    // ReleaseBuffer then sets the length and writes the zero.
    char16_t* GetBuffer(int nMinLength);
    void ReleaseBuffer(int nNewLength);

    CString Left(int nCount) const;
    CString Mid(int iFirst) const;
    CString Right(int nCount) const;

    // Index of the first ch at or after iStart, or -1.
    int Find(char16_t ch, int iStart = 0) const;
    // Index of the last ch, or -1.
    int ReverseFind(char16_t ch) const;
    // Replaces every chOld by chNew; returns how many were replaced.
    int Replace(char16_t chOld, char16_t chNew);
    // Turns A to Z into a to z and leaves every other unit as it is.
    CString& MakeLower();

    // Code-unit comparisons; the NoCase form folds A to Z only.
    int Compare(const char16_t* psz) const;
    int CompareNoCase(const char16_t* psz) const;
    bool operator==(const char16_t* psz) const { return Compare(psz) == 0; }
    bool operator!=(const char16_t* psz) const { return Compare(psz) != 0; }
    bool operator==(const CString& str) const;
    bool operator!=(const CString& str) const { return !(*this == str); }

    void Swap(CString& str) noexcept;

private:
    friend CString operator+(const CString& str1, const CString& str2);
    friend CString operator+(const CString& str, const char16_t* psz);
    friend CString operator+(const char16_t* psz, const CString& str);

    // The two texts one after the other, in a block of exactly their length.
    static CString Concat(const char16_t* pch1, int nLength1, const char16_t* pch2, int nLength2);
    bool Reserve(int nCapacity);
    void Append(const char16_t* pch, int nLength);

    char16_t* m_pch;
    int m_nLength;
    int m_nCapacity;  // units the heap block holds before its zero; 0 for the shared empty text
};

CString operator+(const CString& str1, const CString& str2);
CString operator+(const CString& str, const char16_t* psz);
CString operator+(const char16_t* psz, const CString& str);
CString operator+(const CString& str, char16_t ch);
// A chain of sums grows the first sum's block instead of copying it again.
CString operator+(CString&& str1, const CString& str2);
CString operator+(CString&& str, const char16_t* psz);
CString operator+(CString&& str, char16_t ch);

// Length of a zero-terminated UTF-16 text.
int StringLength(const char16_t* psz);
// True when the text ends in the suffix, comparing the letters A to Z without
// regard to case.
bool EndsWithNoCase(const CString& strText, const char16_t* pszSuffix);
