/*
 * Replaces the program's global new and delete so that blocks of LargeBlocks::large bytes or more
 * are counted and chosen requests can fail. The new forms end in Allocate, the delete forms in
 * Release, and these two keep the table of large blocks. A Refusal works through two atomics that
 * Allocate reads at each request.
 */
#include "LargeBlocks.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>

namespace {

std::atomic<std::size_t> smallestRefused = std::numeric_limits<std::size_t>::max();
std::atomic<int> grantsLeft = 0;

// The large blocks alive; a test holds only a few at a time.
std::mutex blocksMutex;
// A fixed array needs no allocation, so Remember can run inside operator new without re-entering
// it.
std::array<void*, 64> blocks{};
std::atomic<int> remembered = 0;

void Remember(void* block)
{
    std::lock_guard lock(blocksMutex);
    const auto free = std::find(blocks.begin(), blocks.end(), nullptr);
    if (free == blocks.end())
        return;
    *free = block;
    ++remembered;
}

void Forget(void* block)
{
    // Spares ordinary releases the lock and the search while no large block is remembered.
    if (remembered == 0)
        return;
    std::lock_guard lock(blocksMutex);
    const auto found = std::find(blocks.begin(), blocks.end(), block);
    if (found == blocks.end())
        return;
    *found = nullptr;
    --remembered;
}

void* Allocate(std::size_t bytes)
{
    // With two grants, three requests see 2, 1 and 0: the third throws, and the increment restores
    // 0 for the next.
    if (bytes >= smallestRefused && grantsLeft.fetch_sub(1) <= 0) {
        ++grantsLeft;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for exhausted memory.
    void* memory = std::malloc(bytes == 0 ? 1 : bytes);
    if (!memory)
        throw std::bad_alloc();
    if (bytes >= LargeBlocks::large)
        Remember(memory);
    return memory;
}

void Release(void* memory)
{
    // Forgotten before it is freed: afterwards another thread could be given, and remember, the
    // same address.
    if (memory)
        Forget(memory);
    std::free(memory);
}

} // namespace

int LargeBlocks::Alive()
{
    return remembered;
}

LargeBlocks::Refusal::Refusal(std::size_t smallest, int granted) : grants(granted)
{
    // Set before the threshold, so a request that meets the threshold finds its grants.
    grantsLeft = granted;
    smallestRefused = smallest;
}

int LargeBlocks::Refusal::Granted() const
{
    return grants - std::max(grantsLeft.load(), 0);
}

LargeBlocks::Refusal::~Refusal()
{
    smallestRefused = std::numeric_limits<std::size_t>::max();
}

// The test program's allocation functions.
void* operator new(std::size_t bytes)
{
    return Allocate(bytes);
}

void* operator new[](std::size_t bytes)
{
    return Allocate(bytes);
}

void operator delete(void* memory) noexcept
{
    Release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    Release(memory);
}

void operator delete[](void* memory) noexcept
{
    Release(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    Release(memory);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept
{
    return operator new(bytes, tag);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    Release(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    Release(memory);
}
