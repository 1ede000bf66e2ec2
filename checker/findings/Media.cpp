// The recordable media and their capacities.
#include "Media.h"

namespace {

// The bytes a single-session data disc of each kind holds.
const CMedium kMedia[] = {
    {u"cd", 737280000},
    {u"dvd", 4700372992},
    {u"dvd-dl", 8543666176},
    {u"bd", 25025314816},
};

}  // namespace

const CMedium* FindMedium(const CString& strName)
{
    for (const CMedium& medium : kMedia) {
        if (strName == medium.pszName)
            return &medium;
    }
    return nullptr;
}

CString ListMediumNames(const char16_t* pszSeparator)
{
    CString strNames;
    for (const CMedium& medium : kMedia)
        strNames += strNames.IsEmpty() ? CString(medium.pszName) : pszSeparator + CString(medium.pszName);
    return strNames;
}
