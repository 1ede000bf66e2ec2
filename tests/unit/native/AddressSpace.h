#pragma once
// Makes large allocations fail the way they do on a machine short of memory.
#include <stddef.h>
#include <stdio.h>
#include <sys/resource.h>
#include <unistd.h>

// Leaves the process nHeadroom bytes of address space beyond what it maps
// now. The limit stays for the rest of the process, so only a death-test
// child calls this.
inline bool LimitAddressSpace(size_t nHeadroom)
{
    FILE* pStatm = fopen("/proc/self/statm", "r");
    if (pStatm == nullptr)
        return false;
    unsigned long nPages = 0;
    bool bRead = fscanf(pStatm, "%lu", &nPages) == 1;
    fclose(pStatm);
    if (!bRead)
        return false;
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = rlim_t(nPages) * rlim_t(sysconf(_SC_PAGESIZE)) + nHeadroom;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}
