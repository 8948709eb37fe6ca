/*
 * Trims a block to the whole 2 MiB pages inside it and asks Linux to back those with huge pages.
 */
#include "engine/HugePages.hpp"

#include <cstdint>

#include <sys/mman.h>

namespace {

constexpr std::uintptr_t hugePage = std::uintptr_t{2} << 20;

} // namespace

void HugePages::Advise(void* block, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    // Start rounds up, end down: 5 MiB starting at 1 MiB gives 2 to 6 MiB.
    const std::uintptr_t first = (begin + hugePage - 1) / hugePage * hugePage;
    const std::uintptr_t end = (begin + bytes) / hugePage * hugePage;
    if (end > first) {
        // Only advice: where it is refused, the block keeps ordinary pages.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}
