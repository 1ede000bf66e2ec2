#pragma once
// Makes large allocations fail the way they do on a machine short of memory.
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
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

// Runs in a death-test child: limits the address space as above, then ends
// the process with 0 when fnCheck returns true, with 1 when it returns false,
// and with 3 when the limit cannot be set. A check that runs out of memory
// where the framework cannot report it ends the process its own way.
template <typename TCheck>
[[noreturn]] void RunWithHeadroom(size_t nHeadroom, const TCheck& fnCheck)
{
    if (!LimitAddressSpace(nHeadroom)) {
        fprintf(stderr, "cannot limit the address space\n");
        _Exit(3);
    }
    _Exit(fnCheck() ? 0 : 1);
}
