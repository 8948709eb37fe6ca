/*
 * Replaces the program's global allocation functions with ones built on malloc and free that throw
 * std::bad_alloc from a chosen size up. Constructing a FailingAllocation sets that size and
 * destroying it lifts the limit again. The array forms of new forward to the single ones, so the
 * check covers them too.
 */
#include "tests/engine/FailingAllocation.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// One threshold serves the whole program, so these objects must not overlap: the end of one lifts
// the limit of another.
std::size_t smallestFailingSize = std::numeric_limits<std::size_t>::max();

} // namespace

FailingAllocation::FailingAllocation(std::size_t smallestFailing)
{
    smallestFailingSize = smallestFailing;
}

FailingAllocation::~FailingAllocation()
{
    smallestFailingSize = std::numeric_limits<std::size_t>::max();
}

bool FailingAllocation::Fails(std::size_t bytes)
{
    return bytes >= smallestFailingSize;
}

// The test program's allocation functions, so that FailingAllocation can refuse requests.
void* operator new(std::size_t bytes)
{
    // malloc(0) may return null, which would pass for a failure, so an empty request takes one
    // byte.
    if (!FailingAllocation::Fails(bytes))
        if (void* memory = std::malloc(bytes == 0 ? 1 : bytes))
            return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t bytes)
{
    return operator new(bytes);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void* operator new(std::size_t bytes, std::align_val_t alignment)
{
    const auto boundary = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 163 / 64 * 64 = 128.
    // The threshold still applies to the 100 asked for.
    const std::size_t rounded = (std::max<std::size_t>(bytes, 1) + boundary - 1) / boundary * boundary;
    if (!FailingAllocation::Fails(bytes))
        if (void* memory = std::aligned_alloc(boundary, rounded))
            return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t bytes, std::align_val_t alignment)
{
    return operator new(bytes, alignment);
}

// Memory from aligned_alloc is released with free, just like that from malloc.
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
