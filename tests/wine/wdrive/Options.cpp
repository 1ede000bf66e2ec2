#include "Options.h"

#include <cwchar>

bool COptions::Parse(const std::vector<std::wstring>& astrArgs, const std::set<std::wstring>& setValueNames,
                     const std::set<std::wstring>& setFlagNames, std::wstring& strError)
{
    for (size_t i = 0; i < astrArgs.size(); ++i) {
        const std::wstring& strName = astrArgs[i];
        if (setFlagNames.count(strName)) {
            m_mapValues[strName] = L"1";
        } else if (setValueNames.count(strName)) {
            if (i + 1 == astrArgs.size()) {
                strError = L"missing value after " + strName;
                return false;
            }
            m_mapValues[strName] = astrArgs[++i];
        } else {
            strError = L"unknown option " + strName;
            return false;
        }
    }
    return true;
}

std::wstring COptions::Value(const std::wstring& strName, const std::wstring& strDefault) const
{
    auto it = m_mapValues.find(strName);
    return it == m_mapValues.end() ? strDefault : it->second;
}

unsigned long long COptions::Number(const std::wstring& strName, unsigned long long nDefault) const
{
    auto it = m_mapValues.find(strName);
    return it == m_mapValues.end() ? nDefault : std::wcstoull(it->second.c_str(), nullptr, 10);
}
