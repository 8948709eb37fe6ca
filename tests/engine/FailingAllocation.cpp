#include "tests/engine/FailingAllocation.hpp"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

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
