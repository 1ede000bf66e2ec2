// The checker's entry point on POSIX systems: the arguments arrive as UTF-8.
#include "cli/Pagecheck.h"
#include "CStringArray.h"
#include "Utf8.h"

#include <string.h>

int main(int argc, char** argv)
{
    CStringArray astrArgs;
    for (int i = 1; i < argc; ++i) {
        CString strArg;
        ConvertUtf8ToUtf16(argv[i], int(strlen(argv[i])), strArg);
        astrArgs.Add(strArg);
    }
    return RunPagecheck(astrArgs);
}
