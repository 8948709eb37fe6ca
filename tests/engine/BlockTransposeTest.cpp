/*
 * Transposes sample blocks of several shapes and compares each with a plain double loop.
 */
#include "engine/algorithms/BlockTranspose.hpp"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

TEST(BlockTransposeTest, EveryElementLandsMirrored)
{
    SampleBlocks samples(5);
    // Covers single rows and columns, sizes around 64, and blocks without elements.
    for (auto [rows, cols] : {std::pair{1u, 1u},
                              {1u, 9u},
                              {9u, 1u},
                              {2u, 3u},
                              {7u, 63u},
                              {64u, 64u},
                              {65u, 63u},
                              {200u, 130u},
                              {0u, 3u},
                              {3u, 0u}}) {
        const std::vector<double> src = samples.Special(std::size_t{rows} * cols, 3);
        std::vector<double> expected(src.size());
        for (std::size_t i = 0; i < rows; ++i) {
            for (std::size_t j = 0; j < cols; ++j) {
                // Both blocks are stored by columns: in a 2 by 3 block, the element at row 0,
                // column 1 moves from index 2 to index 1.
                expected[j + i * cols] = src[i + j * rows];
            }
        }
        // The filler makes an element that was never written show up as a difference.
        std::vector<double> dst(src.size(), 7.0);
        BlockTranspose::Transpose(src.data(), dst.data(), rows, cols);
        EXPECT_TRUE(KernelReference::SameBlock(expected, dst, cols)) << rows << " x " << cols;
    }
}

} // namespace
