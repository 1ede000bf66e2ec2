#include "JsonWriter.h"

#include <cstdio>

void AppendJsonString(std::string& strOut, const std::wstring& strValue)
{
    strOut += '"';
    for (wchar_t ch : strValue) {
        unsigned unit = static_cast<unsigned short>(ch);
        if (ch == L'"' || ch == L'\\') {
            strOut += '\\';
            strOut += char(ch);
        } else if (unit >= 0x20 && unit < 0x7F) {
            strOut += char(ch);
        } else {
            char szEscape[8];
            std::snprintf(szEscape, sizeof(szEscape), "\\u%04x", unit);
            strOut += szEscape;
        }
    }
    strOut += '"';
}

void CJsonObject::AddName(const char* pszName)
{
    if (!m_strBody.empty())
        m_strBody += ',';
    m_strBody += '"';
    m_strBody += pszName;
    m_strBody += "\":";
}

CJsonObject& CJsonObject::Add(const char* pszName, const std::wstring& strValue)
{
    AddName(pszName);
    AppendJsonString(m_strBody, strValue);
    return *this;
}

CJsonObject& CJsonObject::Add(const char* pszName, uint64_t nValue)
{
    AddName(pszName);
    m_strBody += std::to_string(nValue);
    return *this;
}

CJsonObject& CJsonObject::AddSigned(const char* pszName, int64_t nValue)
{
    AddName(pszName);
    m_strBody += std::to_string(nValue);
    return *this;
}

CJsonObject& CJsonObject::AddBool(const char* pszName, bool bValue)
{
    AddName(pszName);
    m_strBody += bValue ? "true" : "false";
    return *this;
}

CJsonObject& CJsonObject::AddNull(const char* pszName)
{
    AddName(pszName);
    m_strBody += "null";
    return *this;
}

CJsonObject& CJsonObject::Add(const char* pszName, const std::vector<std::wstring>& astrValues)
{
    AddName(pszName);
    m_strBody += '[';
    for (size_t i = 0; i < astrValues.size(); ++i) {
        if (i > 0)
            m_strBody += ',';
        AppendJsonString(m_strBody, astrValues[i]);
    }
    m_strBody += ']';
    return *this;
}

CJsonObject& CJsonObject::Add(const char* pszName, const std::vector<CJsonObject>& aValues)
{
    AddName(pszName);
    m_strBody += '[';
    for (size_t i = 0; i < aValues.size(); ++i) {
        if (i > 0)
            m_strBody += ',';
        m_strBody += aValues[i].Text();
    }
    m_strBody += ']';
    return *this;
}

CJsonObject& CJsonObject::AddNumbers(const char* pszName, const std::vector<int64_t>& anValues)
{
    AddName(pszName);
    m_strBody += '[';
    for (size_t i = 0; i < anValues.size(); ++i) {
        if (i > 0)
            m_strBody += ',';
        m_strBody += std::to_string(anValues[i]);
    }
    m_strBody += ']';
    return *this;
}

std::string CJsonObject::Text() const
{
    return "{" + m_strBody + "}";
}
