// The programs' own allocation functions over the C heap. The toolchain's
// versions would pull in the whole C++ exception runtime, which triples the
// size of a program that never throws.
#include "../Memory.h"

#include <windows.h>
#include <stdlib.h>

void AfxFailOutOfMemory()
{
    ExitProcess(ERROR_NOT_ENOUGH_MEMORY);
}

void* operator new(size_t nSize)
{
    void* p = malloc(nSize != 0 ? nSize : 1);
    if (p == nullptr)
        AfxFailOutOfMemory();
    return p;
}

void* operator new[](size_t nSize)
{
    return operator new(nSize);
}

void operator delete(void* p) noexcept
{
    free(p);
}

void operator delete[](void* p) noexcept
{
    free(p);
}

void operator delete(void* p, size_t) noexcept
{
    free(p);
}

void operator delete[](void* p, size_t) noexcept
{
    free(p);
}
