#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

// The options of one driver command: "--name value" pairs and "--flag"
// switches, each name declared by the command. Values are taken exactly as
// the shell's command-line split gives them.
class COptions {
public:
    // Parses astrArgs; on an undeclared option or a missing value returns
    // false and describes the problem in strError.
    bool Parse(const std::vector<std::wstring>& astrArgs, const std::set<std::wstring>& setValueNames,
               const std::set<std::wstring>& setFlagNames, std::wstring& strError);

    bool Has(const std::wstring& strName) const { return m_mapValues.count(strName) != 0; }
    std::wstring Value(const std::wstring& strName, const std::wstring& strDefault = std::wstring()) const;
    unsigned long long Number(const std::wstring& strName, unsigned long long nDefault) const;

private:
    std::map<std::wstring, std::wstring> m_mapValues;
};
