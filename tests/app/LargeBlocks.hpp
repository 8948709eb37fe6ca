#pragma once

#include <cstddef>

// The test program's view of its large memory blocks (a matrix's element storage): how many are
// alive, and, while a Refusal lives, requests for blocks of at least a given size fail with
// std::bad_alloc, as when memory runs out, once a given number of them have been granted.
class LargeBlocks {
public:
    // Blocks of at least this many bytes are counted.
    static constexpr std::size_t large = std::size_t{1} << 20;

    static int Alive();

    class Refusal {
    public:
        explicit Refusal(std::size_t smallestRefused, int granted = 0);
        ~Refusal();
        // How many requests of that size have been granted while this refusal lives.
        int Granted() const;
        Refusal(const Refusal&) = delete;
        Refusal& operator=(const Refusal&) = delete;

    private:
        int grants;
    };
};
