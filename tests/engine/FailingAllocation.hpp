#pragma once

#include <cstddef>

// While an object of this class lives, every allocation of at least the given number of bytes
// fails with std::bad_alloc, as when memory runs out.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t smallestFailing);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    static bool Fails(std::size_t bytes);
};
