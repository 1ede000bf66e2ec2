// The checker's version, the project's.
#include "CheckerVersion.h"

#include "PagemereVersion.h"

const char16_t* GetCheckerVersion()
{
    return u"" PAGEMERE_VERSION;
}
