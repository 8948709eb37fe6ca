#include "Allocations.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own answer whether p begins a live heap block.
extern "C" int __sanitizer_get_ownership(const volatile void* p);
#endif

bool AllocationsVisible()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
}

bool StillAllocated(const void* p)
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_ownership(p) != 0;
#else
    (void)p;
    return false;
#endif
}
