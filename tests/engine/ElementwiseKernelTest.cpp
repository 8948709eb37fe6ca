#include "engine/ElementwiseKernel.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;

const std::size_t lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 63, 64, 65, 1001};

TEST(ElementwiseKernelTest, SumsDifferencesAndNegationsMatchElementByElement)
{
    SampleBlocks samples(6);
    for (std::size_t n : lengths) {
        const Block a = samples.Special(n, 2);
        const Block b = samples.Special(n, 2);
        Block sum(n), difference(n), negation(n);
        Block expectedSum(n), expectedDifference(n), expectedNegation(n);
        for (std::size_t i = 0; i < n; ++i) {
            expectedSum[i] = a[i] + b[i];
            expectedDifference[i] = a[i] - b[i];
            expectedNegation[i] = -a[i];
        }
        ElementwiseKernel::Add(a.data(), b.data(), sum.data(), n);
        ElementwiseKernel::Subtract(a.data(), b.data(), difference.data(), n);
        ElementwiseKernel::Negate(a.data(), negation.data(), n);
        EXPECT_TRUE(KernelReference::SameBlock(expectedSum, sum, 1)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(expectedDifference, difference, 1)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(expectedNegation, negation, 1)) << n;
    }
}

TEST(ElementwiseKernelTest, NegationFlipsTheSignOfZero)
{
    const Block a = {0.0, -0.0};
    Block out(2);
    ElementwiseKernel::Negate(a.data(), out.data(), 2);
    EXPECT_TRUE(std::signbit(out[0]));
    EXPECT_FALSE(std::signbit(out[1]));
}

TEST(ElementwiseKernelTest, OutputMayBeAnOperand)
{
    Block a = {1.0, 2.0, 3.0, 4.0, 5.0};
    const Block b = {0.5, 0.5, 0.5, 0.5, 0.5};
    ElementwiseKernel::Subtract(a.data(), b.data(), a.data(), a.size());
    EXPECT_EQ(a, (Block{0.5, 1.5, 2.5, 3.5, 4.5}));
}

}
