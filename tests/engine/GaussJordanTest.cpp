#include "engine/algorithms/GaussJordan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelPathTest.hpp"
#include "tests/engine/KernelReference.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;

struct ReduceCase {
    std::string name;
    std::uint32_t rows;
    std::uint32_t cols;
    std::function<Block(SampleBlocks&, std::uint32_t rows, std::uint32_t cols)> make;
};

// [a | I] with a rows x rows, as the inverse reduces it.
Block WithIdentity(Block a, std::uint32_t rows)
{
    a.resize(2 * std::size_t{rows} * rows, 0.0);
    for (std::size_t i = 0; i < rows; ++i) {
        a[i + (rows + i) * rows] = 1.0;
    }
    return a;
}

Block Dense(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    return samples.Dense(std::size_t{rows} * cols);
}

Block DenseInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    return WithIdentity(samples.Dense(std::size_t{rows} * rows), rows);
}

Block SpecialInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    return WithIdentity(samples.Special(std::size_t{rows} * rows, 4 * rows), rows);
}

Block SparseInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    return WithIdentity(samples.Sparse(std::size_t{rows} * rows, 3), rows);
}

Block Sparse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    return samples.Sparse(std::size_t{rows} * cols, 4);
}

// Rows repeat every third row, so the later copies find no pivot.
Block SingularInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    Block a = samples.Dense(std::size_t{rows} * rows);
    for (std::size_t i = 3; i < rows; ++i) {
        for (std::size_t j = 0; j < rows; ++j) {
            a[i + j * rows] = a[i % 3 + j * rows];
        }
    }
    return WithIdentity(a, rows);
}

// A row permutation of the identity: no pivot lies on the diagonal.
Block PermutationInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    std::vector<std::uint32_t> order(rows);
    for (std::uint32_t i = 0; i < rows; ++i) {
        order[i] = i;
    }
    std::shuffle(order.begin(), order.end(), samples.Engine());
    Block a(std::size_t{rows} * rows, 0.0);
    for (std::size_t i = 0; i < rows; ++i) {
        a[i + order[i] * std::size_t{rows}] = i % 2 ? -2.0 : 1.0;
    }
    return WithIdentity(a, rows);
}

// Dense, with some entries zeroed so that pivots move right of the diagonal.
Block ShiftedPivots(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    Block a = samples.Dense(std::size_t{rows} * cols);
    for (std::size_t i = 0; i < rows; i += 5) {
        for (std::size_t j = i; j < cols && j < i + 1 + i % 3; ++j) {
            a[i + j * rows] = j % 2 ? -0.0 : 0.0;
        }
    }
    return a;
}

// Dense, with every seventh row zero from its diagonal for 33 or 130 columns (signed zeros),
// so that pivots lie beyond the step's block or beyond its panel.
Block FarShiftedPivots(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    Block a = samples.Dense(std::size_t{rows} * cols);
    for (std::size_t i = 0; i < rows; i += 7) {
        const std::size_t shift = i % 2 ? 130 : 33;
        for (std::size_t j = i; j < cols && j < i + shift; ++j) {
            a[i + j * rows] = j % 2 ? -0.0 : 0.0;
        }
    }
    return a;
}

// Unit upper triangular but for one denormal pivot late in the block: its reciprocal is
// +inf, so the steps stop being finite only there.
Block DenormalPivotInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    Block a = samples.Dense(std::size_t{rows} * rows);
    for (std::size_t j = 0; j < rows; ++j) {
        for (std::size_t i = j; i < rows; ++i) {
            a[i + j * rows] = i == j ? 1.0 : 0.0;
        }
    }
    const std::size_t late = rows * 2 / 3;
    a[late + late * rows] = std::numeric_limits<double>::denorm_min();
    return WithIdentity(a, rows);
}

// [a | I] with a dense and diagonally dominant but for one infinity in its last row, in the
// column `rows / part`: it first turns up as a multiplier at that column's step, in a row
// that lies outside the panel's own rows of that step.
template <std::uint32_t part>
Block InfinityInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    Block a = samples.Dense(std::size_t{rows} * rows);
    for (std::size_t i = 0; i < rows; ++i) {
        a[i + i * std::size_t{rows}] += rows;
    }
    a[rows - 1 + std::size_t{rows / part} * rows] = std::numeric_limits<double>::infinity();
    return WithIdentity(a, rows);
}

// Late in the reduction; early, while most unit columns still wait.
const auto LateInfinityInverse = InfinityInverse<2>;
const auto EarlyInfinityInverse = InfinityInverse<8>;

Block Special(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    return samples.Special(std::size_t{rows} * cols, 3 * rows);
}

// Dense, with every ninth row zero throughout and every eleventh zero in the first half of
// the columns (signed zeros): the first find no pivot at all and take no multiple of any
// other row, the others pivot late. Rows outside a panel's own rows are among them.
Block ZeroRows(SampleBlocks& samples, std::uint32_t rows, std::uint32_t cols)
{
    Block a = samples.Dense(std::size_t{rows} * cols);
    for (std::size_t i = 0; i < rows; ++i) {
        const std::size_t zeroUpTo = i % 9 == 4 ? cols : i % 11 == 6 ? cols / 2 : 0;
        for (std::size_t j = 0; j < zeroUpTo; ++j) {
            a[i + j * rows] = (i + j) % 2 ? -0.0 : 0.0;
        }
    }
    return a;
}

Block ZeroRowsInverse(SampleBlocks& samples, std::uint32_t rows, std::uint32_t)
{
    return WithIdentity(ZeroRows(samples, rows, rows), rows);
}

std::vector<ReduceCase> ReduceCases()
{
    std::vector<ReduceCase> cases;
    for (std::uint32_t n : {1u, 2u, 7u, 63u, 64u, 65u, 129u, 200u}) {
        cases.push_back({"dense inverse", n, 2 * n, DenseInverse});
        cases.push_back({"special inverse", n, 2 * n, SpecialInverse});
        cases.push_back({"sparse inverse", n, 2 * n, SparseInverse});
        cases.push_back({"singular inverse", n, 2 * n, SingularInverse});
        cases.push_back({"permutation inverse", n, 2 * n, PermutationInverse});
        cases.push_back({"shifted pivots", n, n + 3, ShiftedPivots});
        cases.push_back({"far shifted pivots", n, n + 140, FarShiftedPivots});
        cases.push_back({"denormal pivot inverse", n, 2 * n, DenormalPivotInverse});
        cases.push_back({"late infinity inverse", n, 2 * n, LateInfinityInverse});
    }
    for (auto [rows, cols] :
         {std::pair{1u, 7u}, {7u, 1u}, {65u, 7u}, {7u, 65u}, {130u, 64u}, {64u, 200u}, {200u, 63u}, {129u, 129u}}) {
        cases.push_back({"dense", rows, cols, Dense});
        cases.push_back({"sparse", rows, cols, Sparse});
        cases.push_back({"special", rows, cols, Special});
        cases.push_back({"shifted pivots", rows, cols, ShiftedPivots});
        cases.push_back({"zero rows", rows, cols, ZeroRows});
    }
    // More rows than two panels hold, so that the rows outside a panel's own lie on both
    // sides of them and split into blocks of uneven size; a last panel of one step.
    for (auto [rows, cols] : {std::pair{300u, 140u}, {257u, 514u}}) {
        cases.push_back({"dense", rows, cols, Dense});
        cases.push_back({"special", rows, cols, Special});
        cases.push_back({"zero rows", rows, cols, ZeroRows});
        cases.push_back({"far shifted pivots", rows, cols, FarShiftedPivots});
    }
    cases.push_back({"dense inverse", 257, 514, DenseInverse});
    cases.push_back({"zero rows inverse", 257, 514, ZeroRowsInverse});
    cases.push_back({"late infinity inverse", 257, 514, LateInfinityInverse});
    cases.push_back({"early infinity inverse", 300, 600, EarlyInfinityInverse});
    return cases;
}

void ExpectMatchesReference(const ReduceCase& c, const Block& start, std::uint32_t firstNeeded)
{
    Block expected = start;
    const std::uint32_t diagonal = KernelReference::Reduce(expected, c.rows, c.cols);
    Block actual = start;
    EXPECT_EQ(GaussJordan::Reduce(actual.data(), c.rows, c.cols, firstNeeded), diagonal)
        << c.name << ", " << c.rows << " x " << c.cols << ": rows pivoting on the diagonal";
    EXPECT_TRUE(KernelReference::SameBlock(expected, actual, c.rows, firstNeeded))
        << c.name << ", " << c.rows << " x " << c.cols << ", needed from column " << firstNeeded;
}

// Every path at every thread count.
class GaussJordanTest : public KernelPathThreadsTest {};

TEST_P(GaussJordanTest, EveryColumnMatchesThePlainStepsBitForBit)
{
    SampleBlocks samples(3);
    for (const ReduceCase& c : ReduceCases()) {
        ExpectMatchesReference(c, c.make(samples, c.rows, c.cols), 1);
    }
}

TEST_P(GaussJordanTest, NeededColumnsMatchThePlainStepsBitForBit)
{
    SampleBlocks samples(4);
    for (const ReduceCase& c : ReduceCases()) {
        const Block start = c.make(samples, c.rows, c.cols);
        ExpectMatchesReference(c, start, c.cols / 2 + 1);
        ExpectMatchesReference(c, start, c.cols);
    }
}

// [a | e_1 ... e_units], needed from the first unit column on, as an inverse or a left
// division by the identity reduces it.
struct UnitCase {
    std::uint32_t rows;
    std::uint32_t aCols;
    std::uint32_t units;
};

TEST_P(GaussJordanTest, AppendedUnitColumnsMatchThePlainStepsBitForBit)
{
    SampleBlocks samples(5);
    const UnitCase cases[] = {{200, 50, 200}, {200, 0, 200}, {130, 130, 130}, {300, 100, 100},
                              {70, 200, 70},  {65, 3, 2},    {7, 7, 7}};
    for (const UnitCase& u : cases) {
        const std::uint32_t cols = u.aCols + u.units;
        for (bool special : {false, true}) {
            Block x = special ? samples.Special(std::size_t{u.rows} * u.aCols, 2 * u.rows)
                              : samples.Dense(std::size_t{u.rows} * u.aCols);
            x.resize(std::size_t{u.rows} * cols, 0.0);
            for (std::size_t j = 0; j < u.units; ++j) {
                x[j + (u.aCols + j) * std::size_t{u.rows}] = 1.0;
            }
            const ReduceCase c{special ? "special with units" : "dense with units", u.rows, cols, nullptr};
            ExpectMatchesReference(c, x, u.aCols + 1);
        }
    }
}

// A column among the unit ones that holds 0.5 or -0.0 in a row where its unit vector holds
// +0.0 is no unit column: the columns are reduced as they stand.
TEST_P(GaussJordanTest, NearlyUnitColumnsMatchThePlainStepsBitForBit)
{
    SampleBlocks samples(6);
    const UnitCase u{200, 50, 200};
    const std::uint32_t cols = u.aCols + u.units;
    for (const double spoiler : {0.5, -0.0}) {
        for (const std::uint32_t spoiled : {u.units / 2, u.units - 1}) {
            Block x = samples.Dense(std::size_t{u.rows} * u.aCols);
            x.resize(std::size_t{u.rows} * cols, 0.0);
            for (std::size_t j = 0; j < u.units; ++j) {
                x[j + (u.aCols + j) * std::size_t{u.rows}] = 1.0;
            }
            const std::size_t row = spoiled == u.rows - 1 ? 0 : u.rows - 1;
            x[row + (u.aCols + spoiled) * std::size_t{u.rows}] = spoiler;
            const ReduceCase c{spoiler == 0.5 ? "a half among the units" : "-0.0 among the units", u.rows, cols,
                               nullptr};
            ExpectMatchesReference(c, x, u.aCols + 1);
        }
    }
}

TEST_P(GaussJordanTest, EmptyBlocksAreLeftAlone)
{
    EXPECT_EQ(GaussJordan::Reduce(nullptr, 0, 0), 0u);
    EXPECT_EQ(GaussJordan::Reduce(nullptr, 0, 5), 0u);
    EXPECT_EQ(GaussJordan::Reduce(nullptr, 5, 0), 0u);
}

// Row 1 is the pivot row; every other row would keep -2^-60 instead of +0.0 if the
// product were fused into the addition, and would then find tiny pivots.
TEST_P(GaussJordanTest, RowStepsRoundTheProductBeforeAdding)
{
    const double u = 1.0 + std::ldexp(1.0, -30);
    const double w = 1.0 + std::ldexp(1.0, -29);
    ASSERT_NE(w + -u * u, std::fma(-u, u, w));
    const std::uint32_t rows = 70;
    const std::uint32_t cols = 150;
    Block x(std::size_t{rows} * cols);
    for (std::size_t j = 0; j < cols; ++j) {
        for (std::size_t i = 0; i < rows; ++i) {
            x[i + j * rows] = i == 0 ? (j == 0 ? 1.0 : u) : (j == 0 ? u : w);
        }
    }
    Block expected = x;
    KernelReference::Reduce(expected, rows, cols);
    Block reduced = x;
    GaussJordan::Reduce(reduced.data(), rows, cols);
    for (std::size_t j = 1; j < cols; ++j) {
        for (std::size_t i = 1; i < rows; ++i) {
            ASSERT_EQ(reduced[i + j * rows], 0.0) << i << ", " << j;
            ASSERT_FALSE(std::signbit(reduced[i + j * rows]));
        }
    }
    EXPECT_TRUE(KernelReference::SameBlock(expected, reduced, rows));
}

INSTANTIATE_ON_EACH_KERNEL_PATH_AND_THREAD_COUNT(GaussJordanTest);

} // namespace
