#include "../Memory.h"

#include <stdlib.h>

void AfxFailOutOfMemory()
{
    abort();
}
