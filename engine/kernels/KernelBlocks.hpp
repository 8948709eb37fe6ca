#pragma once

#include <cstddef>

// The register tile of each kernel path and the cache blocks around it, in one place. A
// tile is rows x cols of c; a packed block of a (blockRows x blockDepth) stays in L2, a
// packed column strip of b (blockDepth x cols) in L1, and blockCols columns of b are
// packed at a time.
struct KernelBlocks {
    // 8 x 6 in plain C++.
    struct Portable {
        static constexpr std::size_t rows = 8;
        static constexpr std::size_t cols = 6;
        static constexpr std::size_t blockDepth = 384;
        static constexpr std::size_t blockRows = 96;
        static constexpr std::size_t blockCols = 1020;
    };

    // 8 x 6 in 256-bit vectors: 12 accumulators of the 16 registers. A depth of 256 keeps
    // a tile's strip of a (16 KiB) and of b (12 KiB) together in a 32 KiB L1.
    struct Avx2 {
        static constexpr std::size_t rows = 8;
        static constexpr std::size_t cols = 6;
        static constexpr std::size_t blockDepth = 256;
        static constexpr std::size_t blockRows = 96;
        static constexpr std::size_t blockCols = 1020;
    };

    // 24 x 8 in 512-bit vectors: 24 accumulators of the 32 registers.
    struct Avx512 {
        static constexpr std::size_t rows = 24;
        static constexpr std::size_t cols = 8;
        static constexpr std::size_t blockDepth = 320;
        static constexpr std::size_t blockRows = 168;
        static constexpr std::size_t blockCols = 1024;
    };
};
