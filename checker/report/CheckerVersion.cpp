#include "CheckerVersion.h"

// PAGEMERE_VERSION comes from the project's version in the top CMakeLists.txt,
// the one place it is written.
const char16_t* GetCheckerVersion()
{
    return u"" PAGEMERE_VERSION;
}
