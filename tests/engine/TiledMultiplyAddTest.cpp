#include "engine/kernels/TiledMultiplyAdd.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelPathTest.hpp"
#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;

// c (m x n) takes the terms [p0, p1) of b (k x n, row by row) with a (m x (p1 - p0)),
// packed in pieces of `piece` terms.
struct TermsCase {
    std::size_t m;
    std::size_t k;
    std::size_t n;
    std::size_t p0;
    std::size_t p1;
    std::size_t piece;
};

// Ranges inside one depth block and across several (the widest path's block is 384 terms),
// widths cut inside a tile, and pieces that end inside the range.
const TermsCase termsCases[] = {
    {9, 10, 7, 0, 10, 10},     {1, 4, 1, 2, 3, 1},        {25, 130, 50, 64, 130, 4},
    {17, 800, 13, 5, 790, 96}, {40, 128, 503, 0, 128, 8}, {3, 9, 6, 0, 0, 9},
};

// The plain loop: per element, the terms in order, each rounded and added on its own, and
// none whose factor from a is +-0.0. Dense terms keep the long sums finite, so that a term
// taken twice or left out shows.
Block RunningSum(const Block& a, const Block& b, Block c, const TermsCase& size)
{
    for (std::size_t i = 0; i < size.m; ++i) {
        for (std::size_t j = 0; j < size.n; ++j) {
            double& sum = c[i + j * size.m];
            for (std::size_t p = size.p0; p < size.p1; ++p) {
                const double factor = a[i + (p - size.p0) * size.m];
                if (factor != 0.0) {
                    const double term = factor * b[p * size.n + j];
                    sum = sum + term;
                }
            }
        }
    }
    return c;
}

TiledMultiplyAdd::PackedColumns PackInPieces(const Block& b, const TermsCase& size)
{
    TiledMultiplyAdd::PackedColumns packed;
    packed.Reserve(size.k, size.n);
    packed.Shape(size.k, size.n);
    for (std::size_t p = 0; p < size.k; p += size.piece) {
        packed.PackTerms({b.data(), size.n, 1}, p, std::min(size.k, p + size.piece));
    }
    return packed;
}

class TiledMultiplyAddTest : public KernelPathTest {};

TEST_P(TiledMultiplyAddTest, PackedColumnsGiveTheRunningSumOverAnyRangeOfTerms)
{
    SampleBlocks samples(3);
    for (const TermsCase& size : termsCases) {
        const Block a = samples.Sparse(size.m * (size.p1 - size.p0), 2);
        const Block b = samples.Dense(size.k * size.n);
        const Block c = samples.Special(size.m * size.n, 9);
        const TiledMultiplyAdd::PackedColumns packed = PackInPieces(b, size);
        Block actual = c;
        TiledMultiplyAdd::Workspace space;
        TiledMultiplyAdd::Run(space, {a.data(), 1, size.m}, packed, size.p0, size.p1, actual.data(), size.m, size.m,
                              TiledMultiplyAdd::Start::Existing, TiledMultiplyAdd::Zeros::Skip);
        EXPECT_TRUE(KernelReference::SameBlock(RunningSum(a, b, c, size), actual, static_cast<std::uint32_t>(size.m)))
            << size.m << " rows, terms " << size.p0 << " to " << size.p1 << " of " << size.k << ", " << size.n
            << " columns";
    }
}

TEST_P(TiledMultiplyAddTest, PackedRowsAndColumnsGiveTheRunningSumOverAnyRangeOfTerms)
{
    SampleBlocks samples(4);
    for (const TermsCase& size : termsCases) {
        const std::size_t k = size.p1 - size.p0;
        const Block a = samples.Sparse(size.m * k, 2);
        const Block b = samples.Dense(size.k * size.n);
        const Block c = samples.Special(size.m * size.n, 9);
        TiledMultiplyAdd::PackedRows rows;
        rows.Reserve(size.m, k);
        rows.Pack({a.data(), 1, size.m}, size.m, k, TiledMultiplyAdd::Zeros::Skip);
        Block actual = c;
        TiledMultiplyAdd::Run(rows, PackInPieces(b, size), size.p0, actual.data(), size.m,
                              TiledMultiplyAdd::Start::Existing);
        EXPECT_TRUE(KernelReference::SameBlock(RunningSum(a, b, c, size), actual, static_cast<std::uint32_t>(size.m)))
            << size.m << " x " << size.k << " by " << size.k << " x " << size.n;
    }
}

INSTANTIATE_ON_EACH_KERNEL_PATH(TiledMultiplyAddTest);

} // namespace
