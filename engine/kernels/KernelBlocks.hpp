#pragma once

#include <cstddef>

// The register tile of each kernel path and the cache blocks around it, in one place. A
// tile is rows x cols of c; a packed block of a (blockRows x blockDepth) stays in L2, a
// packed column strip of b (blockDepth x cols) in L1, and blockCols columns of b are
// packed at a time.
struct KernelBlocks {
    template <std::size_t tileRows, std::size_t tileCols, std::size_t depth, std::size_t heldRows, std::size_t heldCols>
    struct Sizes {
        static constexpr std::size_t rows = tileRows;
        static constexpr std::size_t cols = tileCols;
        static constexpr std::size_t blockDepth = depth;
        static constexpr std::size_t blockRows = heldRows;
        static constexpr std::size_t blockCols = heldCols;
    };

    // 8 x 6 in plain C++.
    using Portable = Sizes<8, 6, 384, 96, 1020>;
    // 8 x 6 in 256-bit vectors: 12 accumulators of the 16 registers. A depth of 192 keeps
    // a tile's strip of b (9 KiB) and the strip of a that meets it (12 KiB) in a 32 KiB L1
    // together; deeper strips push each other out and come from L2. 192 rows keep the
    // packed block of a at 288 KiB, within L2, and halve how often b's strips are read
    // against 96 rows. Against a depth of 384 over 96 rows, the product ran up to 4% faster
    // on one thread and up to 13% on all cores.
    using Avx2 = Sizes<8, 6, 192, 192, 1020>;
    // 24 x 8 in 512-bit vectors: 24 accumulators of the 32 registers.
    using Avx512 = Sizes<24, 8, 320, 168, 1024>;
};
