/*
 * Holds the elementwise kernels to results worked out in plain loops, one element at a time, with
 * the whole set of tests repeated for each kernel path. Blocks are compared by their bits, so the
 * sign of a zero counts, while two NaNs pass as equal. Beside the arithmetic, the tests fix two
 * rules for callers: a zero factor leaves its destination element as it was, and an output may be
 * the same block as an operand.
 */
#include "engine/kernels/ElementwiseKernel.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelPathTest.hpp"
#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;

class ElementwiseKernelTest : public KernelPathTest {};

// Lengths on both sides of a multiple of 4 or 8 leave different remainders for loops that take
// several doubles at once: with 8 lanes, 63 leaves 7, 64 none and 1001 = 125 * 8 + 1 leaves one.
// Length 0 must write nothing.
const std::size_t lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 63, 64, 65, 1001};

TEST_P(ElementwiseKernelTest, EveryOperationMatchesElementByElement)
{
    SampleBlocks samples(6);
    for (std::size_t n : lengths) {
        const Block a = samples.Special(n, 2);
        const Block b = samples.Special(n, 2);
        const double u = -0.75;
        Block expectedSum(n), expectedDifference(n), expectedNegation(n), expectedAdded(n);
        for (std::size_t i = 0; i < n; ++i) {
            expectedSum[i] = a[i] + b[i];
            expectedDifference[i] = a[i] - b[i];
            expectedNegation[i] = -a[i];
            const double term = a[i] * u;
            // With a[i] = -0.0 the term is -0.0 * -0.75 = +0.0, which would change a b[i] of -0.0,
            // so the expected value skips the addition.
            expectedAdded[i] = a[i] == 0.0 ? b[i] : b[i] + term;
        }
        // AddMultiples updates its destination in place, so that block starts as a copy of b.
        Block sum(n), difference(n), negation(n), added = b;
        ElementwiseKernel::Add(a.data(), b.data(), sum.data(), n);
        ElementwiseKernel::Subtract(a.data(), b.data(), difference.data(), n);
        ElementwiseKernel::Negate(a.data(), negation.data(), n);
        ElementwiseKernel::AddMultiples(a.data(), u, added.data(), n);
        // One row per block makes a failure name element q as (1, q + 1).
        EXPECT_TRUE(KernelReference::SameBlock(expectedSum, sum, 1)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(expectedDifference, difference, 1)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(expectedNegation, negation, 1)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(expectedAdded, added, 1)) << n;
    }
}

TEST_P(ElementwiseKernelTest, NegationFlipsTheSignOfZero)
{
    const Block a = {0.0, -0.0, 0.0, -0.0, 0.0};
    Block out(a.size());
    ElementwiseKernel::Negate(a.data(), out.data(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // 0.0 == -0.0 holds, so only the sign bit can show the flip.
        EXPECT_NE(std::signbit(out[i]), std::signbit(a[i])) << i;
    }
}

// Adding fl(0 * inf) would give NaN, and adding +0.0 would turn -0.0 into +0.0. The
// pattern repeats so that it reaches the lanes of every vector width.
TEST_P(ElementwiseKernelTest, ZeroFactorsLeaveTheirElementsAlone)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const Block factorPattern = {0.0, -0.0, 2.0, 0.0, -0.0, 1.0, 0.0};
    const Block dstPattern = {-0.0, -0.0, 1.0, 5.0, -0.0, -0.0, -0.0};
    Block factors, dst;
    // Seven is odd, so each copy shifts the pattern: with 8 lanes, its first entry falls on lanes
    // 0, 7 and 6.
    for (int repeat = 0; repeat < 3; ++repeat) {
        factors.insert(factors.end(), factorPattern.begin(), factorPattern.end());
        dst.insert(dst.end(), dstPattern.begin(), dstPattern.end());
    }
    ElementwiseKernel::AddMultiples(factors.data(), infinity, dst.data(), dst.size());
    for (std::size_t at = 0; at < dst.size(); at += factorPattern.size()) {
        // These entries pair a zero factor with -0.0; entry 3 also has a zero factor but holds
        // 5.0.
        for (std::size_t i : {0u, 1u, 4u, 6u}) {
            EXPECT_EQ(dst[at + i], 0.0) << at + i;
            EXPECT_TRUE(std::signbit(dst[at + i])) << at + i;
        }
        EXPECT_EQ(dst[at + 2], infinity);
        EXPECT_EQ(dst[at + 3], 5.0);
        EXPECT_EQ(dst[at + 5], infinity);
    }
}

TEST_P(ElementwiseKernelTest, OutputMayBeAnOperand)
{
    // Eleven is 8 + 3, so full vectors and a remainder both work in place. The halves are exact,
    // so plain equality is enough.
    const std::size_t n = 11;
    const Block b(n, 0.5);
    Block a(n), expected(n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i] = static_cast<double>(i + 1);
        expected[i] = a[i] - 0.5;
    }
    ElementwiseKernel::Subtract(a.data(), b.data(), a.data(), n);
    EXPECT_EQ(a, expected);
}

INSTANTIATE_ON_EACH_KERNEL_PATH(ElementwiseKernelTest);

} // namespace
