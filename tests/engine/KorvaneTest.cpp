/*
 * Checks how a matrix manages its storage: sizing and clearing, indexing from 1 with 0 as the last
 * row or column, growth on access, copies that share a block until one needs its own, and refusal
 * of sizes or allocations that cannot be met. Most tests start from a small row list, apply one
 * operation and compare the whole matrix again, often along with a copy made earlier. The random
 * tests fix the clock, since the seed is taken from it. Tests that force a thread count or replace
 * the clock source set it back at the end, because both outlive a single test.
 */
#include "engine/Korvane.hpp"
#include "engine/MatrixStorageError.hpp"
#include "engine/threads/EngineThreads.hpp"
#include "platform/core/WTime.hpp"
#include "tests/engine/FailingAllocation.hpp"
#include "tests/engine/MatrixRows.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

const MatrixRows twoByTwo = {{1, 2}, {3, 4}};
const MatrixRows threeByThree = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};

// Gives the element that out-of-range access falls back to, obtained by asking a matrix without
// storage for its first element. Tests compare addresses with it, which shows that different
// matrices reach the same fallback element. The matrix is static so that the reference stays valid
// after the return.
double& Scratch()
{
    static Korvane empty;
    return empty.AtLinear(0);
}

TEST(KorvaneTest, ConstructedMatricesHoldZeros)
{
    Korvane empty;
    EXPECT_EQ(empty.Rows(), 0u);
    EXPECT_EQ(empty.Cols(), 0u);
    // MatrixRows(2, {0, 0, 0}) stands for two rows of three zeros each.
    EXPECT_EQ(RowsOf(Korvane(2, 3)), MatrixRows(2, {0, 0, 0}));
    // The counts are kept even though there is no element to store, so the first linear index
    // already lies outside.
    Korvane noColumns(3, 0);
    EXPECT_EQ(noColumns.Rows(), 3u);
    EXPECT_EQ(noColumns.Cols(), 0u);
    EXPECT_EQ(&noColumns.AtLinear(0), &Scratch());
}

TEST(KorvaneTest, SetSizeToTheSameSizeClearsTheMatrix)
{
    Korvane m = MatrixOf(twoByTwo);
    // Asking for the current size must not be treated as nothing to do: the old values have to go.
    m.SetSize(2, 2);
    EXPECT_EQ(RowsOf(m), MatrixRows(2, {0, 0}));
}

// The block of the old size may be kept (shrinking, then growing within its room) or shared
// with a copy: none of its values may show through.
TEST(KorvaneTest, SetSizeClearsWhatTheBlockHeldBefore)
{
    struct Case {
        std::uint32_t r, c;
    };
    // Against the 4 elements at the start, 1 x 1 and 1 x 3 shrink, 0 x 0 empties and 4 x 4 grows.
    // The copy shares the block when the first SetSize runs, so clearing in place would wipe the
    // copy's values too.
    for (const Case& between : {Case{1, 1}, Case{0, 0}, Case{1, 3}, Case{4, 4}}) {
        Korvane m = MatrixOf(twoByTwo);
        const Korvane copy = m;
        m.SetSize(between.r, between.c);
        m.SetSize(2, 2);
        EXPECT_EQ(RowsOf(m), MatrixRows(2, {0, 0})) << between.r << " x " << between.c;
        EXPECT_EQ(RowsOf(copy), twoByTwo);
    }
}

// Large blocks are zeroed by several threads, stretch by stretch: sizes that end inside a
// stretch, on a block reused in place, on fresh blocks and on growth, must leave no value
// behind.
TEST(KorvaneTest, LargeBlocksAreClearedWholeByTheThreads)
{
    const auto nonZeros = [](Korvane& m) {
        std::size_t count = 0;
        for (std::int32_t k = 0; k < static_cast<std::int32_t>(m.Rows() * m.Cols()); ++k)
            count += m.AtLinear(k) != 0.0;
        return count;
    };
    EngineThreads::Force(4);
    Korvane m;
    m.Randomize(700, 700, 1.0);
    // The starting block has 490000 elements. 699 x 701 needs one fewer, 350 x 700 needs half, and
    // 800 x 613 needs 400 more, so the sizes cover reuse as well as growth.
    for (const auto& [r, c] : {std::pair{699u, 701u}, std::pair{350u, 700u}, std::pair{800u, 613u}}) {
        m.SetSize(r, c);
        EXPECT_EQ(nonZeros(m), 0u) << r << " x " << c;
        // Filling with 5.0 makes sure that the next SetSize meets old values it has to clear.
        for (std::int32_t k = 0; k < static_cast<std::int32_t>(r * c); ++k)
            m.AtLinear(k) = 5.0;
    }
    // Growth through At keeps the 800 * 613 fives at their positions and clears the rest of the
    // 900 x 900 matrix, so the single 1.0 is the only other value that is not zero.
    m.At(900, 900) = 1.0;
    EXPECT_EQ(nonZeros(m), 800u * 613 + 1);
    EngineThreads::Force(0);
}

TEST(KorvaneTest, ResetKeepsTheCountsGivenAsZero)
{
    struct Case {
        std::uint32_t r, c, rows, cols;
    };
    // A zero count takes the value of the 3 x 2 matrix: (0, 5) gives 3 x 5 and (4, 0) gives 4 x 2.
    // The elements are cleared in each case, even where a count was kept.
    for (const Case& t : {Case{0, 5, 3, 5}, Case{0, 0, 3, 2}, Case{4, 0, 4, 2}, Case{1, 1, 1, 1}}) {
        Korvane m = MatrixOf({{1, 2}, {3, 4}, {5, 6}});
        m.Reset(t.r, t.c);
        EXPECT_EQ(RowsOf(m), MatrixRows(t.rows, std::vector<double>(t.cols, 0.0))) << t.r << " x " << t.c;
    }
}

TEST(KorvaneTest, LinearIndexCountsColumnByColumnWithZeroAsTheLast)
{
    Korvane m(4, 3);
    struct Case {
        std::uint32_t i, j;
        std::int32_t k;
    };
    // The index is (j - 1) * rows + (i - 1), with 0 replaced by the last row or column: (2, 3)
    // gives 2 * 4 + 1 = 9 and (0, 0) gives 2 * 4 + 3 = 11. The row is not checked against the
    // count, so (5, 1) runs on into the second column at 4.
    for (const Case& t : {Case{2, 3, 9}, Case{0, 0, 11}, Case{1, 1, 0}, Case{0, 1, 3}, Case{1, 0, 8}, Case{5, 1, 4}})
        EXPECT_EQ(m.LinearIndex(t.i, t.j), t.k) << t.i << ", " << t.j;
    // Without rows or columns the same formula gives -1, an index that AtLinear treats as outside.
    EXPECT_EQ(Korvane().LinearIndex(0, 0), -1);
}

TEST(KorvaneTest, AtGrowsAnEmptyMatrixToIncludeTheElement)
{
    Korvane m;
    m.At(3, 2) = 7.0;
    EXPECT_EQ(RowsOf(m), (MatrixRows{{0, 0}, {0, 0}, {0, 7}}));
}

TEST(KorvaneTest, AtGrowsRowsThenColumnsKeepingThePositions)
{
    struct Case {
        std::uint32_t i, j;
        MatrixRows grown;
    };
    // Growing the row count changes where each later column starts in column-by-column storage, so
    // the old elements have to be moved to keep their positions. Index 0 means the last row or
    // column and does not grow anything.
    const Case cases[] = {
        {3, 1, {{1, 2}, {3, 4}, {0, 0}}},
        {1, 4, {{1, 2, 0, 0}, {3, 4, 0, 0}}},
        {3, 3, {{1, 2, 0}, {3, 4, 0}, {0, 0, 0}}},
        {2, 2, twoByTwo},
        {0, 0, twoByTwo},
    };
    for (const Case& t : cases) {
        Korvane m = MatrixOf(twoByTwo);
        // The returned reference is not used; the call is made for the growth it causes.
        m.At(t.i, t.j);
        EXPECT_EQ(RowsOf(m), t.grown) << t.i << ", " << t.j;
    }
}

TEST(KorvaneTest, IndexZeroOnAMatrixWithoutRowsReachesTheScratchElement)
{
    // Index 0 asks for the last row, but there is none. The matrix must not grow a row to answer,
    // so the shared fallback element is returned instead.
    Korvane m(0, 3);
    EXPECT_EQ(&m.At(0, 1), &Scratch());
    EXPECT_EQ(&m.At(0, 0), &Scratch());
    EXPECT_EQ(m.Rows(), 0u);
    EXPECT_EQ(m.Cols(), 3u);
}

TEST(KorvaneTest, AtLinearOutsideTheBlockReachesTheScratchElement)
{
    Korvane m = MatrixOf(twoByTwo);
    // Valid indices for 2 x 2 are 0 to 3, so 4 is the first one past the end. The write of 42.0
    // must land outside the matrix.
    for (std::int32_t k : {-1, 4, 100}) {
        double& element = m.AtLinear(k);
        EXPECT_EQ(&element, &Scratch()) << k;
        element = 42.0;
    }
    EXPECT_EQ(m.AtLinear(3), 4.0);
    EXPECT_EQ(RowsOf(m), twoByTwo);
}

TEST(KorvaneTest, CopiesAreIndependentValues)
{
    // Each change starts on a block that is shared, through writing, resizing, growing or
    // clearing. Setting the same size again is listed too, because clearing in place would reach
    // the other owners.
    const std::function<void(Korvane&)> changes[] = {
        [](Korvane& m) { m.At(1, 1) = 9.0; },
        [](Korvane& m) { m.AtLinear(3) = 9.0; },
        [](Korvane& m) { m.SetSize(3, 1); },
        [](Korvane& m) { m.SetSize(2, 2); },
        [](Korvane& m) { m.At(3, 3); },
        [](Korvane& m) { m.AppendRows(Korvane(1, 2)); },
        [](Korvane& m) { m.SetDiagonal(0, 0, 1.0); },
    };
    for (const auto& change : changes) {
        Korvane original = MatrixOf(twoByTwo);
        Korvane constructed(original);
        Korvane assigned;
        assigned = original;
        change(constructed);
        change(assigned);
        EXPECT_EQ(RowsOf(original), twoByTwo);

        // The same change on the original must give what the copies became, so the outcome does
        // not depend on who shared the block.
        change(original);
        EXPECT_EQ(RowsOf(constructed), RowsOf(original));
    }
}

TEST(KorvaneTest, ReadingACopyGivesItItsOwnStorage)
{
    Korvane original = MatrixOf(twoByTwo);
    Korvane copy = original;
    // At hands out a writable reference, so even a plain read through it has to separate the copy
    // from the original first. Otherwise the write below would show in read.
    double& read = copy.At(1, 1);
    original.At(1, 1) = 5.0;
    EXPECT_EQ(read, 1.0);
}

// Value reads the block where it lies, so a copy that is only read keeps sharing it: a write
// through a reference taken from the original before the copy was made shows in the copy.
TEST(KorvaneTest, ValueReadsASharedBlockWithoutTakingOneOfItsOwn)
{
    Korvane original = MatrixOf(twoByTwo);
    double& element = original.At(1, 1);
    const Korvane copy = original;
    EXPECT_EQ(copy.Value(2, 1), 3.0);
    EXPECT_EQ(copy.Value(1, 2), 2.0);
    // This write goes through the old reference and not through At, so nothing separates the two
    // matrices beforehand, and the shared block shows it in both.
    element = 9.0;
    EXPECT_EQ(copy.Value(1, 1), 9.0);

    // Setting the counts through the references that Rows() and Cols() return allocates nothing.
    // Value must cope with counts that promise elements while no block exists, and gives 0.0.
    Korvane withoutStorage;
    withoutStorage.Rows() = 2;
    withoutStorage.Cols() = 2;
    EXPECT_EQ(withoutStorage.Value(2, 2), 0.0);
}

// An operation that reads a matrix's elements gives it its own storage first, as reading an
// element does: a write through a reference taken from the original before the copy was made
// then reaches the original only.
TEST(KorvaneTest, OperationsReadingACopyGiveItItsOwnStorage)
{
    struct Case {
        const char* name;
        std::function<void(Korvane&)> read;
    };
    // The partner matrices are sized to fit the 2 x 2 operand. With a mismatch the operation could
    // return early without reading the elements, and the check would prove nothing.
    const Case cases[] = {
        {"sum", [](Korvane& m) { static_cast<void>(m + Korvane(2, 2)); }},
        {"difference", [](Korvane& m) { static_cast<void>(Korvane(2, 2) - m); }},
        {"negation", [](Korvane& m) { static_cast<void>(-m); }},
        {"product", [](Korvane& m) { static_cast<void>(m * Korvane(2, 1)); }},
        {"transpose", [](Korvane& m) { static_cast<void>(Transposed(m)); }},
        {"appended columns", [](Korvane& m) { Korvane(2, 1).AppendColumns(m); }},
        {"appended rows", [](Korvane& m) { Korvane(1, 2).AppendRows(m); }},
        {"divisor's right side", [](Korvane& m) { static_cast<void>(LeftDivide(Korvane(2, 2), m)); }},
        {"sub-block", [](Korvane& m) { static_cast<void>(m.SubMatrix(1, 1, 2, 2)); }},
    };
    for (const Case& t : cases) {
        Korvane original = MatrixOf(twoByTwo);
        double& element = original.At(1, 1);
        Korvane copy = original;
        t.read(copy);
        element = 9.0;
        EXPECT_EQ(RowsOf(copy), twoByTwo) << t.name;
        // The write has to arrive in the original, which shows that the copy moved to a new block
        // while the original kept the old one.
        EXPECT_EQ(original.At(1, 1), 9.0) << t.name;
    }
}

// Operations that neither resize a matrix nor find its block shared leave references into it
// valid, also when they read it through a copy of their own.
TEST(KorvaneTest, ReadingWithoutGrowthKeepsReferencesIntoTheMatrix)
{
    struct Case {
        const char* name;
        std::function<void(Korvane&)> read;
    };
    // None of these reads past the end: starting at row 0 with two rows reads the last row and
    // then row 1. The appends grow a temporary that shares the block, so the growth must happen in
    // the temporary's own storage and leave the block of m in place.
    const Case cases[] = {
        {"sub-block from the last row", [](Korvane& m) { static_cast<void>(m.SubMatrix(0, 1, 2, 2)); }},
        {"sub-block from the last column", [](Korvane& m) { static_cast<void>(m.SubMatrix(1, 0, 0, 0)); }},
        {"appended to a copy", [](Korvane& m) { Korvane(m).AppendColumns(m); }},
        {"appended below a copy", [](Korvane& m) { Korvane(m).AppendRows(m); }},
        {"divided by itself", [](Korvane& m) { static_cast<void>(LeftDivide(m, m)); }},
        {"augmented by itself", [](Korvane& m) { static_cast<void>(Augment(m, m)); }},
    };
    for (const Case& t : cases) {
        Korvane m = MatrixOf(twoByTwo);
        double& element = m.At(1, 1);
        t.read(m);
        element = 9.0;
        EXPECT_EQ(RowsOf(m), (MatrixRows{{9, 2}, {3, 4}})) << t.name;
    }
}

TEST(KorvaneTest, AppendsOfMismatchedSizeChangeNothing)
{
    Korvane m = MatrixOf(twoByTwo);
    m.AppendColumns(Korvane(3, 1));
    m.AppendRows(Korvane(1, 3));
    EXPECT_EQ(RowsOf(m), twoByTwo);
    // The row counts match here, but there are no columns to add.
    m.AppendColumns(Korvane(2, 0));
    EXPECT_EQ(RowsOf(m), twoByTwo);
}

TEST(KorvaneTest, AppendsPlaceTheOtherMatrixRightOrBelow)
{
    Korvane right = MatrixOf(twoByTwo);
    right.AppendColumns(MatrixOf({{5}, {6}}));
    EXPECT_EQ(RowsOf(right), (MatrixRows{{1, 2, 5}, {3, 4, 6}}));

    Korvane below = MatrixOf(twoByTwo);
    below.AppendRows(MatrixOf({{5, 6}, {7, 8}}));
    EXPECT_EQ(RowsOf(below), (MatrixRows{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));

    // Rows are counted even without columns: 3 + 2 gives 5 although no element is copied.
    Korvane noColumns(3, 0);
    noColumns.AppendRows(Korvane(2, 0));
    EXPECT_EQ(noColumns.Rows(), 5u);
    EXPECT_EQ(noColumns.Cols(), 0u);
}

TEST(KorvaneTest, SubMatrixCopiesABlockWithZeroCountsRunningToTheEnd)
{
    Korvane m = MatrixOf(threeByThree);
    // A count of 0 runs from the start to the last row or column: from 2 to 3 makes two of each.
    EXPECT_EQ(RowsOf(m.SubMatrix(2, 2, 0, 0)), (MatrixRows{{5, 6}, {8, 9}}));
    EXPECT_EQ(RowsOf(m.SubMatrix(1, 3, 2, 1)), (MatrixRows{{3}, {6}}));
    // Starting one past the last row leaves zero rows to run to, so the result is empty and the
    // source does not grow.
    EXPECT_EQ(RowsOf(m.SubMatrix(4, 1, 0, 0)), MatrixRows{});
    EXPECT_EQ(RowsOf(m), threeByThree);
}

TEST(KorvaneTest, SubMatrixReadingBeyondTheSourceGrowsIt)
{
    Korvane m = MatrixOf(threeByThree);
    // Row 4 does not exist yet, and reading it grows the source by a row of zeros instead of
    // cutting the result short.
    EXPECT_EQ(RowsOf(m.SubMatrix(1, 1, 4, 1)), (MatrixRows{{1}, {4}, {7}, {0}}));
    EXPECT_EQ(RowsOf(m), (MatrixRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 0}}));
}

TEST(KorvaneTest, SubMatrixFromIndexZeroStartsAtTheLastRowOrColumn)
{
    Korvane m = MatrixOf(twoByTwo);
    // The rows read are 0 and 1, that is the last row followed by the first, and not the last row
    // followed by a new one.
    EXPECT_EQ(RowsOf(m.SubMatrix(0, 1, 2, 2)), (MatrixRows{{3, 4}, {1, 2}}));
    // Columns 2 and 3 are read, so the source gains a third column, and its zero appears as the
    // second value.
    EXPECT_EQ(RowsOf(m.SubMatrix(0, 2, 1, 2)), (MatrixRows{{4, 0}}));
    EXPECT_EQ(RowsOf(m), (MatrixRows{{1, 2, 0}, {3, 4, 0}}));
}

TEST(KorvaneTest, TransposeSwapsRowsAndColumns)
{
    Korvane m = MatrixOf({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(RowsOf(m.Transpose()), (MatrixRows{{1, 4}, {2, 5}, {3, 6}}));
    Korvane flat = Korvane(0, 3).Transpose();
    EXPECT_EQ(flat.Rows(), 3u);
    EXPECT_EQ(flat.Cols(), 0u);
}

TEST(KorvaneTest, SetDiagonalFillsTheLeadingDiagonalOfAnyShape)
{
    Korvane wide;
    wide.SetDiagonal(2, 3, 1.0);
    EXPECT_EQ(RowsOf(wide), (MatrixRows{{1, 0, 0}, {0, 1, 0}}));
    Korvane tall = MatrixOf({{1, 2}, {3, 4}, {5, 6}});
    // Zero counts keep the 3 x 2 shape. Everything off the diagonal is cleared, and the third row
    // has no diagonal element.
    tall.SetDiagonal(0, 0, 5.0);
    EXPECT_EQ(RowsOf(tall), (MatrixRows{{5, 0}, {0, 5}, {0, 0}}));
}

// Seeds the generator with 1000: day 1 of the month, second 0, millisecond 0.
class KorvaneRandomTest : public testing::Test {
protected:
    // With the clock standing still, each fill starts from the same seed, so the expected draws
    // can be written as constants.
    void SetUp() override
    {
        WTime::SetClockSource([] { return WTime(2026, 3, 0, 1, 14, 25, 0, 0); });
    }
    void TearDown() override { WTime::SetClockSource(nullptr); }
};

TEST_F(KorvaneRandomTest, RandomizeStoresTheDrawsAfterTheSeedRowByRow)
{
    // The first draw follows from the seed: 1000 * 1103515245 + 12345 is 4003629569 modulo 2^32,
    // and its bits 16 to 30 give 28322. A draw is multiplied by the maximum before the division by
    // 32767, and the expected values repeat that order so that the rounding agrees.
    const double draws[] = {28322, 7943, 4653, 8133};
    Korvane m;
    m.Randomize(1, 3, 1.0);
    EXPECT_EQ(RowsOf(m), (MatrixRows{{draws[0] / 32767.0, draws[1] / 32767.0, draws[2] / 32767.0}}));
    m.Randomize(2, 2, 10.0);
    EXPECT_EQ(RowsOf(m), (MatrixRows{{draws[0] * 10.0 / 32767.0, draws[1] * 10.0 / 32767.0},
                                     {draws[2] * 10.0 / 32767.0, draws[3] * 10.0 / 32767.0}}));
}

// Every thread count and shape stores the draws in the cells a single walk along the rows
// gives them, and the generator goes on after the last of them.
TEST_F(KorvaneRandomTest, ThreadedFillsStoreTheRowByRowDrawsAndLeaveTheGeneratorAfterThem)
{
    // The shapes cover a single cell, a long row, a long column, a large block and a small one
    // with fewer columns than the largest thread count.
    const std::pair<std::uint32_t, std::uint32_t> shapes[] = {{1, 1}, {1, 997}, {1031, 1}, {257, 263}, {64, 3}};
    for (const unsigned threads : {1u, 2u, 3u, 7u}) {
        EngineThreads::Force(threads);
        for (const auto& [rows, cols] : shapes) {
            Korvane m;
            m.Randomize(rows, cols, 10.0);
            std::uint32_t state = 1000;
            // A separate copy of the generator serves as the reference. The unsigned state wraps
            // modulo 2^32, which the sequence relies on.
            const auto nextValue = [&state] {
                state = state * 1103515245u + 12345u;
                return static_cast<double>((state >> 16) & 0x7FFF) * 10.0 / 32767.0;
            };
            bool same = true;
            for (std::uint32_t i = 1; i <= rows; ++i)
                for (std::uint32_t j = 1; j <= cols; ++j)
                    same = same && m.At(i, j) == nextValue();
            EXPECT_TRUE(same) << rows << " x " << cols << " on " << threads << " threads";
            // One more draw without a new seed shows where the fill left the generator: it must
            // continue right after the last cell, whatever the number of threads.
            EXPECT_EQ(RandomValue(10.0), nextValue()) << rows << " x " << cols << " on " << threads << " threads";
        }
    }
    EngineThreads::Force(0);
}

TEST_F(KorvaneRandomTest, FillsInTheSameMillisecondRepeatTheSequence)
{
    Korvane sample;
    sample.Randomize(6, 6, 1.0);
    // This copy keeps the first fill while sample is filled again.
    const Korvane listed = sample;
    sample.Randomize(6, 1, 1.0);
    const MatrixRows square = RowsOf(listed);
    ASSERT_EQ(square.size(), 6u);
    ASSERT_EQ(square[0].size(), 6u);
    const MatrixRows column = RowsOf(sample);
    ASSERT_EQ(column.size(), 6u);
    // Draws are stored row by row, so the first six fill row 1 of the square but run down the
    // single column of the second fill.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(column[k][0], square[0][k]) << k;
}

TEST_F(KorvaneRandomTest, RandomizeWithZeroCountsKeepsTheShape)
{
    Korvane m(2, 3);
    m.Randomize(0, 0, 10.0);
    EXPECT_EQ(m.Rows(), 2u);
    EXPECT_EQ(m.Cols(), 3u);
    for (const auto& row : RowsOf(m))
        for (double v : row) {
            // Both bounds are included: a draw of 0 gives 0.0 and a draw of 32767 gives the
            // maximum itself.
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 10.0);
        }
}

TEST(KorvaneTest, SeedComesFromDaySecondAndMilliseconds)
{
    WTime::SetClockSource([] { return WTime(2026, 12, 4, 31, 23, 59, 59, 999); });
    SeedRandom();
    // With 32767.0 as the maximum the scaling cancels out, so the value is the raw draw. The seed
    // is 31000 + 999 + 59 = 32058.
    const double first = RandomValue(32767.0);
    WTime::SetClockSource(nullptr);
    EXPECT_EQ(first, 15161.0) << "the first draw after the seed 31 * 1000 + 999 + 59";
}

TEST(KorvaneTest, SizesOfTooManyElementsAreRefusedLeavingTheMatrixUnchanged)
{
    // The element counts here reach 2^29 or more, and some would wrap if multiplied in 32 bits:
    // 65536 * 65536 becomes 0. Reset(0, 1u << 28) keeps the 2 rows and so asks for 2^29. The last
    // SubMatrix has a smaller result, but its source would have to grow to 2^28 rows of 2 columns.
    const std::function<void(Korvane&)> refused[] = {
        [](Korvane& m) { m.SetSize(1u << 15, 1u << 14); },  [](Korvane& m) { m.SetSize(65536, 65536); },
        [](Korvane& m) { m.Reset(0, 1u << 28); },           [](Korvane& m) { m.SetDiagonal(1u << 20, 1u << 20, 1.0); },
        [](Korvane& m) { m.At(1u << 20, 1u << 10); },       [](Korvane& m) { m.At(3, 1u << 28); },
        [](Korvane& m) { m.Element(4294967295u, 1); },      [](Korvane& m) { m.SubMatrix(1, 1, 1u << 15, 1u << 14); },
        [](Korvane& m) { m.SubMatrix(1, 1, 1u << 28, 1); },
    };
    for (const auto& operation : refused) {
        Korvane m = MatrixOf(twoByTwo);
        // The copy shares the block, so a refused operation must leave both the values and the
        // sharing partner intact.
        const Korvane copy = m;
        EXPECT_THROW(operation(m), MatrixStorageError);
        EXPECT_EQ(RowsOf(m), twoByTwo);
        EXPECT_EQ(RowsOf(copy), twoByTwo);
    }
    EXPECT_THROW(Korvane(1u << 29, 1), MatrixStorageError);
}

TEST(KorvaneTest, AppendsBeyondThirtyTwoBitCountsAreRefused)
{
    // A matrix with no rows needs no storage whatever its column count, so only the addition of
    // the counts is tested. 6000000000 does not fit into 32 bits and would wrap to 1705032704.
    Korvane wide(0, 3000000000u);
    EXPECT_THROW(wide.AppendColumns(Korvane(0, 3000000000u)), MatrixStorageError);
    EXPECT_EQ(wide.Cols(), 3000000000u);
    Korvane tall(3000000000u, 0);
    EXPECT_THROW(tall.AppendRows(Korvane(3000000000u, 0)), MatrixStorageError);
    EXPECT_EQ(tall.Rows(), 3000000000u);
}

TEST(KorvaneTest, StorageThatCannotBeHadIsRefusedLeavingTheMatrixUnchanged)
{
    // Some of these need no larger matrix and fail only because m still shares its block:
    // AtLinear(0) has to copy it first. SubMatrix(0, 1, 9, 1) reads row 8 and then rows 1 to 8, so
    // it does not grow the source either, and its own 9 elements take just 72 bytes.
    const std::function<void(Korvane&)> refused[] = {
        [](Korvane& m) { m.SetSize(9, 8); },
        [](Korvane& m) { m.SetSize(8, 8); },
        [](Korvane& m) { m.At(9, 1); },
        [](Korvane& m) { m.At(1, 9); },
        [](Korvane& m) { m.AtLinear(0); },
        [](Korvane& m) { m.AppendRows(Korvane(1, 8)); },
        [](Korvane& m) { m.SubMatrix(1, 1, 9, 1); },
        [](Korvane& m) { m.SubMatrix(0, 1, 9, 1); },
        [](Korvane& m) { m.SetDiagonal(0, 0, 1.0); },
        [](Korvane& m) { m.Randomize(0, 0, 1.0); },
    };
    Korvane original(8, 8);
    original.SetDiagonal(0, 0, 3.0);
    const MatrixRows values = RowsOf(original);
    for (const auto& operation : refused) {
        // A fresh copy for each operation makes sure that the block is shared again when the
        // operation starts.
        Korvane m = original;
        {
            // The limit is the 512 bytes of an 8 x 8 block. The inner scope ends it before the
            // comparisons, which need memory of their own.
            const FailingAllocation noRoomForAMatrix(8 * 8 * sizeof(double));
            EXPECT_THROW(operation(m), MatrixStorageError);
        }
        EXPECT_EQ(RowsOf(m), values);
        EXPECT_EQ(RowsOf(original), values);
    }
}

TEST(KorvaneTest, RefusalMessageNamesTheSize)
{
    try {
        Korvane(40000, 40000);
        FAIL() << "no exception";
    } catch (const MatrixStorageError& error) {
        // Only the size is looked for, so the rest of the message may change freely.
        EXPECT_NE(std::string(error.what()).find("40000 x 40000"), std::string::npos);
    }
}

} // namespace

// The bulk kernels need working space of their own beyond the matrices; when that cannot be
// had, the operation is refused with the matrix error and its operands stay as they were.
TEST(KorvaneTest, KernelWorkingSpaceThatCannotBeHadIsRefusedLikeStorage)
{
    Korvane square;
    square.Randomize(300, 300, 1.0);
    // Taken before the refusals, because the same square is used by several operations and has to
    // survive all of them.
    const MatrixRows squareValues = RowsOf(square);
    Korvane wide;
    wide.Randomize(384, 1020, 1.0);
    // The product is 8 x 1020, or 65280 bytes, just under the 65536 of the smaller limit. Its
    // failure therefore comes from the working space and not from the result.
    const Korvane flat(8, 384);
    const std::function<void()> refused[] = {
        [&] { square.RowReduce(); },
        [&] { static_cast<void>(Inverted(square)); },
        [&] { static_cast<void>(LeftDivide(square, square)); },
        [&] { static_cast<void>(flat * wide); },
    };
    // Divided among threads, each thread's working space is smaller; the product's result
    // still fits below 64 KiB.
    const std::pair<unsigned, std::size_t> divisions[] = {{1, 256 * 1024}, {3, 64 * 1024}};
    for (const auto& [threads, smallestFailing] : divisions) {
        EngineThreads::Force(threads);
        for (const auto& operation : refused) {
            // The limit lasts for one operation and is lifted before the next one begins.
            const FailingAllocation noRoomBeyondTheResult(smallestFailing);
            EXPECT_THROW(operation(), MatrixStorageError) << threads << " threads";
        }
        EngineThreads::Force(0);
    }
    // RowReduce works on the square itself, so its refusal has to come before any row has been
    // changed.
    EXPECT_EQ(RowsOf(square), squareValues);
}
