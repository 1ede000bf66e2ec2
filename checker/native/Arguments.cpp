// The command line's arguments, as UTF-8 on POSIX systems.
#include "Arguments.h"

#include "Utf8.h"

#include <string.h>

void ConvertArguments(int argc, char** argv, CStringArray& astrArgs)
{
    for (int i = 1; i < argc; ++i) {
        CString strArg;
        ConvertUtf8ToUtf16(argv[i], int(strlen(argv[i])), strArg);
        astrArgs.Add(strArg);
    }
}
