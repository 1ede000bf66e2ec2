// The checker's entry point on POSIX systems.
#include "Arguments.h"
#include "cli/Commands.h"

int main(int argc, char** argv)
{
    CStringArray astrArgs;
    ConvertArguments(argc, argv, astrArgs);
    return RunPagecheck(astrArgs);
}
