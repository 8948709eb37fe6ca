/*
 * Runs the matrix product on generated and hand-built operands and holds it to a plain running
 * sum, down to the sign of zeros. Blocks are stored column by column, so element (i, j) of an
 * m-row block is at i + j * m. The sized tests draw both factors from one seeded generator and
 * pass them to the reference and to the product. The remaining tests know the result in advance
 * and look at its elements directly. The fixture repeats them on the kernel paths and thread
 * counts it supplies.
 */
#include "engine/algorithms/MatrixProduct.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelPathTest.hpp"
#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;

struct ProductCase {
    std::uint32_t m;
    std::uint32_t k;
    std::uint32_t n;
};

// Sizes at 64 and one to either side, thin shapes, and a zero in each dimension in turn.
const ProductCase productSizes[] = {
    {1, 1, 1},    {2, 2, 2},    {7, 7, 7},      {63, 63, 63},  {64, 64, 64},   {65, 65, 65}, {200, 200, 200},
    {63, 65, 64}, {65, 64, 63}, {7, 200, 2},    {200, 1, 65},  {1, 200, 1},    {2, 7, 200},  {3, 0, 5},
    {0, 4, 3},    {4, 3, 0},    {130, 300, 20}, {45, 777, 40}, {200, 400, 13},
};

Block Multiply(const Block& a, const Block& b, const ProductCase& size)
{
    // The result starts filled with 12345, so an element the product leaves unwritten, or adds to
    // instead of setting, shows up as a difference.
    Block c(std::size_t{size.m} * size.n, 12345.0);
    MatrixProduct::Multiply(a.data(), b.data(), c.data(), size.m, size.k, size.n);
    return c;
}

void ExpectMatchesReference(const Block& a, const Block& b, const ProductCase& size)
{
    const Block expected = KernelReference::Product(a, b, size.m, size.k, size.n);
    EXPECT_TRUE(KernelReference::SameBlock(expected, Multiply(a, b, size), size.m))
        << size.m << " x " << size.k << " by " << size.k << " x " << size.n;
}

// Every path at every thread count.
class MatrixProductTest : public KernelPathThreadsTest {};

TEST_P(MatrixProductTest, DenseBlocksMatchTheRunningSumBitForBit)
{
    SampleBlocks samples(1);
    for (const ProductCase& size : productSizes) {
        const Block a = samples.Dense(std::size_t{size.m} * size.k);
        const Block b = samples.Dense(std::size_t{size.k} * size.n);
        ExpectMatchesReference(a, b, size);
    }
}

TEST_P(MatrixProductTest, SpecialValuesPropagateAsInTheRunningSum)
{
    SampleBlocks samples(2);
    for (const ProductCase& size : productSizes) {
        const Block a = samples.Special(std::size_t{size.m} * size.k, 5);
        const Block b = samples.Special(std::size_t{size.k} * size.n, 7);
        ExpectMatchesReference(a, b, size);
        const Block sparseA = samples.Sparse(std::size_t{size.m} * size.k, 3);
        const Block sparseB = samples.Special(std::size_t{size.k} * size.n, 2);
        ExpectMatchesReference(sparseA, sparseB, size);
    }
}

TEST_P(MatrixProductTest, EmptyInnerSizeGivesPositiveZeros)
{
    for (double v : Multiply({}, {}, {3, 0, 5})) {
        EXPECT_EQ(v, 0.0);
        EXPECT_FALSE(std::signbit(v));
    }
}

TEST_P(MatrixProductTest, NegativeZeroProductsSumToPositiveZero)
{
    // Each term is -0.0 * 1.0 = -0.0, and two such terms alone would sum to -0.0. The sign is
    // positive only if the sum starts from +0.0.
    for (double v : Multiply(Block(65 * 2, -0.0), Block(2 * 9, 1.0), {65, 2, 9})) {
        EXPECT_FALSE(std::signbit(v));
    }
}

// fl(fl(a*b) + s) is +0.0 here while a fused multiply-add would keep 2^-60.
TEST_P(MatrixProductTest, ProductsAreRoundedBeforeTheyAreAdded)
{
    // The exact square is 1 + 2^-29 + 2^-60. A double near 1 cannot hold the last part, so the
    // rounded square is 1 + 2^-29 and cancels s exactly.
    const double a = 1.0 + std::ldexp(1.0, -30);
    const double s = -(1.0 + std::ldexp(1.0, -29));
    // Guards the premise: if both forms gave the same value here, the checks below could not tell
    // them apart.
    ASSERT_NE(a * a + s, std::fma(a, a, s));
    const ProductCase size{67, 2, 70};
    Block left(std::size_t{size.m} * size.k);
    Block right(std::size_t{size.k} * size.n);
    // Column 0 of the left factor is s and column 1 is a, so each result element is s * 1 + a * a,
    // with s entering the sum first.
    for (std::size_t i = 0; i < size.m; ++i) {
        left[i] = s;
        left[i + size.m] = a;
    }
    for (std::size_t j = 0; j < size.n; ++j) {
        right[2 * j] = 1.0;
        right[2 * j + 1] = a;
    }
    for (double v : Multiply(left, right, size)) {
        ASSERT_EQ(v, 0.0);
        ASSERT_FALSE(std::signbit(v));
    }
}

INSTANTIATE_ON_EACH_KERNEL_PATH_AND_THREAD_COUNT(MatrixProductTest);

} // namespace
