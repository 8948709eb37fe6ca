#pragma once

#include <cstddef>

// The test program's view of its large memory blocks (a matrix's element storage): how many are
// alive, and, while a Refusal lives, requests for blocks of at least a given size fail with
// std::bad_alloc, as when memory runs out.
class LargeBlocks {
public:
    // Blocks of at least this many bytes are counted.
    static constexpr std::size_t large = std::size_t{1} << 20;

    static int Alive();

    class Refusal {
    public:
        explicit Refusal(std::size_t smallestRefused);
        ~Refusal();
        Refusal(const Refusal&) = delete;
        Refusal& operator=(const Refusal&) = delete;
    };
};
