#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds one JSON object on a single line. Every text is written as ASCII:
// UTF-16 units from 0x7F up become \uXXXX escapes, so that any Windows
// string, even one with an unpaired surrogate, arrives unchanged.
class CJsonObject {
public:
    CJsonObject& Add(const char* pszName, const std::wstring& strValue);
    CJsonObject& Add(const char* pszName, uint64_t nValue);
    CJsonObject& AddSigned(const char* pszName, int64_t nValue);
    CJsonObject& AddBool(const char* pszName, bool bValue);
    CJsonObject& AddNull(const char* pszName);
    CJsonObject& Add(const char* pszName, const std::vector<std::wstring>& astrValues);
    CJsonObject& Add(const char* pszName, const std::vector<CJsonObject>& aValues);
    // A list of signed numbers, such as a rectangle's four sides.
    CJsonObject& AddNumbers(const char* pszName, const std::vector<int64_t>& anValues);

    // The finished object, "{...}", without a line end.
    std::string Text() const;

private:
    void AddName(const char* pszName);
    std::string m_strBody;
};

// Appends the JSON string literal of a text, quotes included.
void AppendJsonString(std::string& strOut, const std::wstring& strValue);
