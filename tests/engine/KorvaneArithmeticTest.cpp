/*
 * Checks matrix arithmetic, from sums and products to row reduction, inversion and left division,
 * by building operands from nested row lists and comparing results with lists worked out by hand.
 * AtLinear reads the storage directly where the sign of a zero, a NaN or exact bits matter. The
 * reduction tests build on each other: the pivot search feeds the pivot step, the pivot step feeds
 * RowReduce, and Inverted and LeftDivide show what reduction leaves in the appended columns. The
 * storage test forces thread counts and calls Force(0) at its end.
 */
#include "engine/Korvane.hpp"
#include "engine/threads/EngineThreads.hpp"
#include "tests/engine/MatrixRows.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

const MatrixRows twoByTwo = {{1, 2}, {3, 4}};

// A mismatch shows only in the shape: the result is 0 x 0 and nothing is thrown. In the product
// case the left side has 3 columns against 2 rows on the right.
TEST(KorvaneArithmeticTest, MismatchedSizesGiveAMatrixWithoutElements)
{
    struct Case {
        const char* name;
        std::function<Korvane()> operation;
    };
    const Case cases[] = {
        {"2x2 + 2x3", [] { return Korvane(2, 2) + Korvane(2, 3); }},
        {"2x2 - 3x2", [] { return Korvane(2, 2) - Korvane(3, 2); }},
        {"2x3 * 2x3", [] { return Korvane(2, 3) * Korvane(2, 3); }},
    };
    for (const Case& t : cases) {
        const Korvane result = t.operation();
        EXPECT_EQ(result.Rows(), 0u) << t.name;
        EXPECT_EQ(result.Cols(), 0u) << t.name;
    }
}

TEST(KorvaneArithmeticTest, ElementwiseOperationsTakeLeftMinusRight)
{
    const Korvane a = MatrixOf(twoByTwo);
    const Korvane b = MatrixOf({{5, 7}, {11, 13}});
    EXPECT_EQ(RowsOf(a + b), (MatrixRows{{6, 9}, {14, 17}}));
    // Swapped operands would show here, since 1 - 5 is -4 and not 4.
    EXPECT_EQ(RowsOf(a - b), (MatrixRows{{-4, -5}, {-8, -9}}));
    EXPECT_EQ(RowsOf(-a), (MatrixRows{{-1, -2}, {-3, -4}}));
    EXPECT_EQ(RowsOf(a), twoByTwo);
}

TEST(KorvaneArithmeticTest, ProductOfMatchingSizes)
{
    EXPECT_EQ(RowsOf(MatrixOf(twoByTwo) * MatrixOf({{5, 6}, {7, 8}})), (MatrixRows{{19, 22}, {43, 50}}));
    EXPECT_EQ(RowsOf(MatrixOf({{1, 2, 3}}) * MatrixOf({{4}, {5}, {6}})), MatrixRows{{32}});
}

TEST(KorvaneArithmeticTest, EmptyInnerProductIsPositiveZero)
{
    // Each of the 2 x 3 sums runs over an inner size of 0 and so has no terms. The sign needs its
    // own check because -0.0 == 0.0 is true.
    Korvane product = Korvane(2, 0) * Korvane(0, 3);
    ASSERT_EQ(product.Rows(), 2u);
    ASSERT_EQ(product.Cols(), 3u);
    for (std::int32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(product.AtLinear(k), 0.0);
        EXPECT_FALSE(std::signbit(product.AtLinear(k)));
    }
}

TEST(KorvaneArithmeticTest, SignedZerosFollowTheRunningSumAndTheSignFlip)
{
    // -0.0 * 1.0 is -0.0, but adding it to a running sum that starts at +0.0 gives +0.0. Negation
    // has to flip the sign bit: computing 0.0 - 0.0 instead would give +0.0 and fail below.
    Korvane product = MatrixOf({{-0.0}}) * MatrixOf({{1.0}});
    EXPECT_FALSE(std::signbit(product.At(1, 1)));
    Korvane negated = -MatrixOf({{0.0}});
    EXPECT_TRUE(std::signbit(negated.At(1, 1)));
}

// fl(fl(a * b) + s) is 0 here, a fused multiply-add would give -2^-54.
TEST(KorvaneArithmeticTest, ProductRoundsEveryMultiplicationBeforeAdding)
{
    // The exact product is 1 - 2^-54, halfway between 1 - 2^-53 and 1, and rounds to the even
    // neighbour 1.0. The fma assertion first makes sure that these operands can tell the two ways
    // of computing apart.
    const double a = 1.0 + std::ldexp(1.0, -27);
    const double b = 1.0 - std::ldexp(1.0, -27);
    ASSERT_NE(std::fma(a, b, -1.0), 0.0);
    Korvane product = MatrixOf({{-1.0, a}}) * MatrixOf({{1.0}, {b}});
    EXPECT_EQ(product.At(1, 1), 0.0);
}

TEST(KorvaneArithmeticTest, InvertedReducesWithoutRowExchanges)
{
    struct Case {
        MatrixRows matrix, inverse;
    };
    // The result is the right half of [matrix | identity] after reduction. In the third case both
    // rows already have their pivots, and as rows stay in place the identity comes back. In the
    // last, row 2 becomes {0, 0, -2, 1}, so its pivot lies in the appended half: scaling by -0.5
    // gives {1, -0.5} there, and clearing row 1 leaves {0, 0.5}.
    const Case cases[] = {
        {twoByTwo, {{-2, 1}, {1.5, -0.5}}},
        {{{2, 0}, {0, 4}}, {{0.5, 0}, {0, 0.25}}},
        {{{0, 1}, {1, 0}}, {{1, 0}, {0, 1}}},
        {{{1, 2}, {2, 4}}, {{0, 0.5}, {1, -0.5}}},
    };
    for (const Case& t : cases) {
        const Korvane a = MatrixOf(t.matrix);
        EXPECT_EQ(RowsOf(Inverted(a)), t.inverse);
        EXPECT_EQ(RowsOf(a), t.matrix);
    }
}

TEST(KorvaneArithmeticTest, InvertedKeepsTheShapeOfAnyMatrix)
{
    struct Case {
        std::uint32_t rows, cols;
    };
    for (const Case& t : {Case{2, 3}, Case{3, 2}, Case{0, 0}, Case{0, 2}, Case{2, 0}}) {
        Korvane a(t.rows, t.cols);
        a.SetDiagonal(0, 0, 2.0);
        const Korvane inverse = Inverted(a);
        EXPECT_EQ(inverse.Rows(), t.rows);
        EXPECT_EQ(inverse.Cols(), t.cols);
    }
    // The right half is as wide as the matrix itself, so a 2 x 3 input gets a 2 x 3 diagonal of
    // ones beside it, and scaling by 1/2 turns these into 0.5.
    Korvane wide;
    wide.SetDiagonal(2, 3, 2.0);
    EXPECT_EQ(RowsOf(Inverted(wide)), (MatrixRows{{0.5, 0, 0}, {0, 0.5, 0}}));
}

TEST(KorvaneArithmeticTest, LeftDivideReducesTheAugmentedMatrix)
{
    // Rows are scaled by the rounded reciprocal: 49 * (1/49) gives 0.9999999999999999, where a
    // direct division would give 1.
    EXPECT_EQ(RowsOf(LeftDivide(MatrixOf({{49}}), MatrixOf({{49}}))), MatrixRows{{0.9999999999999999}});
    // The left column holds no pivot, so the search goes on into the right side, finds 5 and
    // scales it to 1.
    EXPECT_EQ(RowsOf(LeftDivide(MatrixOf({{0}}), MatrixOf({{5}}))), MatrixRows{{1}});
    EXPECT_EQ(RowsOf(LeftDivide(MatrixOf({{2, 0}, {0, 4}}), MatrixOf({{2, 4}, {8, 1}}))),
              (MatrixRows{{1, 2}, {2, 0.25}}));
}

TEST(KorvaneArithmeticTest, LeftDivideOfUnequalRowCountsHasNoColumns)
{
    // The right side is not appended when the row counts differ, which leaves nothing beyond the
    // left matrix's own two columns to return.
    const Korvane result = LeftDivide(MatrixOf(twoByTwo), Korvane(3, 1));
    EXPECT_EQ(result.Rows(), 2u);
    EXPECT_EQ(result.Cols(), 0u);
}

TEST(KorvaneArithmeticTest, AugmentAppendsOnlyMatchingRowCounts)
{
    const Korvane a = MatrixOf(twoByTwo);
    EXPECT_EQ(RowsOf(Augment(a, MatrixOf({{5}, {6}}))), (MatrixRows{{1, 2, 5}, {3, 4, 6}}));
    EXPECT_EQ(RowsOf(Augment(a, Korvane(3, 1))), twoByTwo);
    EXPECT_EQ(RowsOf(a), twoByTwo);
}

TEST(KorvaneArithmeticTest, TransposedOfAConstantOperand)
{
    const Korvane a = MatrixOf({{1, 2, 3}});
    EXPECT_EQ(RowsOf(Transposed(a)), (MatrixRows{{1}, {2}, {3}}));
}

TEST(KorvaneArithmeticTest, PivotSearchSkipsSignedZerosOnly)
{
    const double denormal = std::numeric_limits<double>::denorm_min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Columns count from 1, and 0 means that no pivot was found. Any value other than a zero of
    // either sign counts, without a tolerance: the smallest denormal and NaN are both accepted. A
    // start column past the last one, as in the final check, also gives 0.
    Korvane m = MatrixOf({{0.0, -0.0, 3.0}, {-0.0, denormal, 0.0}, {nan, 0.0, 0.0}});
    EXPECT_EQ(m.FindPivotColumn(1, 1), 3u);
    EXPECT_EQ(m.FindPivotColumn(2, 1), 2u);
    EXPECT_EQ(m.FindPivotColumn(3, 1), 1u);
    EXPECT_EQ(m.FindPivotColumn(3, 2), 0u);
    EXPECT_EQ(m.FindPivotColumn(1, 4), 0u);
}

TEST(KorvaneArithmeticTest, RowOperationsWorkAcrossAllColumns)
{
    Korvane m = MatrixOf({{2, 4, 6}, {1, 1, 1}});
    m.ScaleRow(1, 0.5);
    EXPECT_EQ(RowsOf(m), (MatrixRows{{1, 2, 3}, {1, 1, 1}}));
    // The arguments are source row, target row and factor: row 2 becomes {1 - 2, 1 - 4, 1 - 6}.
    m.AddRowMultiple(1, 2, -2.0);
    EXPECT_EQ(RowsOf(m), (MatrixRows{{1, 2, 3}, {-1, -3, -5}}));
}

TEST(KorvaneArithmeticTest, PivotRowScalesByTheReciprocalAndClearsTheOtherRows)
{
    // Row 1 has its pivot 4 in column 2 and is scaled to {0, 1, 2}. Subtracting it twice from row
    // 2 and once from row 3 clears column 2 there.
    Korvane m = MatrixOf({{0, 4, 8}, {3, 2, 1}, {1, 1, 1}});
    m.PivotRow(1);
    EXPECT_EQ(RowsOf(m), (MatrixRows{{0, 1, 2}, {3, 0, -3}, {1, 0, -1}}));
    // The search for row 2 starts at column 2, so the 5 in column 1 is passed over and the matrix
    // stays as it is.
    Korvane zeroRow = MatrixOf({{1, 2}, {5, 0}});
    zeroRow.PivotRow(2);
    EXPECT_EQ(RowsOf(zeroRow), (MatrixRows{{1, 2}, {5, 0}}));
}

TEST(KorvaneArithmeticTest, RowReduceRunsThePivotStepsOfEveryRow)
{
    const MatrixRows samples[] = {
        {{2, 1, 1, 1}, {1, 3, 2, 0}, {1, 0, 0, 5}},
        {{0, 0, 7}, {0, 3, 1}, {4, 4, 4}},
        {{1, 2}, {3, 4}, {5, 6}},
        {{0.1, -7, 1e300}, {-0.0, 3.3, 2}},
    };
    for (const MatrixRows& sample : samples) {
        Korvane stepped = MatrixOf(sample);
        for (std::uint32_t r = 1; r <= stepped.Rows(); ++r)
            stepped.PivotRow(r);
        Korvane reduced = MatrixOf(sample);
        reduced.RowReduce();
        // Comparing bit patterns also catches a different rounding or a zero of the other sign,
        // which a comparison within a tolerance would let through.
        for (std::int32_t k = 0; k < static_cast<std::int32_t>(sample.size() * sample[0].size()); ++k)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(reduced.AtLinear(k)),
                      std::bit_cast<std::uint64_t>(stepped.AtLinear(k)))
                << k;
    }
}

// Results are built on storage that is not cleared first: every element must be written,
// whatever the storage held. Matrices of NaN are dropped first, so that the storage of the
// results most likely held NaN; on several threads, each writes its own share.
TEST(KorvaneArithmeticTest, ResultsWriteEveryElementOfTheirStorage)
{
    struct Case {
        const char* name;
        std::function<Korvane(const Korvane&, const Korvane&)> operation;
    };
    const Case cases[] = {
        {"a + b", [](const Korvane& a, const Korvane& b) { return a + b; }},
        {"a - b", [](const Korvane& a, const Korvane& b) { return a - b; }},
        {"-a", [](const Korvane& a, const Korvane&) { return -a; }},
        {"a * b", [](const Korvane& a, const Korvane& b) { return a * b; }},
        {"a'", [](const Korvane& a, const Korvane&) { return Transposed(a); }},
        {"[a | b]", [](const Korvane& a, const Korvane& b) { return Augment(a, b); }},
        {"a below b",
         [](Korvane a, const Korvane& b) {
             a.AppendRows(b);
             return a;
         }},
        {"part of a", [](Korvane a, const Korvane&) { return a.SubMatrix(2, 3, 0, 0); }},
        {"inv(a)", [](const Korvane& a, const Korvane&) { return Inverted(a); }},
        {"a \\ b", [](const Korvane& a, const Korvane& b) { return LeftDivide(a, b); }},
    };
    constexpr std::uint32_t n = 40;
    Korvane a(n, n);
    Korvane b(n, n);
    for (std::uint32_t i = 1; i <= n; ++i) {
        for (std::uint32_t j = 1; j <= n; ++j) {
            // Both operands hold finite values, with 80 on the diagonal of a against at most 4
            // elsewhere, so a NaN in a result points to an element that was not written.
            a.At(i, j) = i == j ? 2.0 * n : static_cast<double>((i + 2 * j) % 5);
            b.At(i, j) = static_cast<double>((3 * i + j) % 7);
        }
    }
    for (const unsigned threads : {1u, 3u}) {
        EngineThreads::Force(threads);
        for (const Case& t : cases) {
            {
                // The inner scope destroys these matrices before the operation runs. An 80 x 40
                // block has 3200 elements, as many as an 80 x 40 or 40 x 80 result needs.
                std::vector<Korvane> dropped;
                for (const std::uint32_t cols : {n, 2 * n, n, 2 * n}) {
                    dropped.emplace_back(2 * n, cols);
                    for (std::int32_t k = 0; k < static_cast<std::int32_t>(2 * n * cols); ++k)
                        dropped.back().AtLinear(k) = std::numeric_limits<double>::quiet_NaN();
                }
            }
            Korvane result = t.operation(a, b);
            // A result without elements would pass the loop below unchecked.
            ASSERT_GT(result.Rows() * result.Cols(), 0u) << t.name;
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(result.Rows() * result.Cols()); ++k)
                ASSERT_FALSE(std::isnan(result.AtLinear(k)))
                    << t.name << ", element " << k << ", " << threads << " threads";
        }
    }
    EngineThreads::Force(0);
}

TEST(KorvaneArithmeticTest, OperandsSharingStorageStayUnchanged)
{
    Korvane a = MatrixOf(twoByTwo);
    const Korvane copy = a;
    // Writing to a result must not reach the operands, even though a and copy may still share one
    // block.
    Korvane sum = a + copy;
    sum.At(1, 1) = 100.0;
    Korvane inverse = Inverted(copy);
    inverse.At(1, 1) = 100.0;
    EXPECT_EQ(RowsOf(a), twoByTwo);
    EXPECT_EQ(RowsOf(copy), twoByTwo);
}

} // namespace
