/*
 * Pins down an array whose copies share one block until an element is referenced for writing. The
 * tests compare block addresses from Data to see when a handle shares, works in place or moves to
 * a new block, and check count, capacity and contents alongside. Indexing outside the count
 * reaches a scratch element common to the arrays instead of failing. The last part repeats the
 * operations with elements whose copying throws.
 */
#include "platform/core/WArray.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Since the array starts empty, SetCount allocates exactly the list's size, so the capacity in the
// tests equals the number of values given.
WArray<double> ArrayOf(std::initializer_list<double> values)
{
    WArray<double> array;
    array.SetCount(values.size());
    std::ptrdiff_t k = 0;
    for (double v : values)
        array[k++] = v;
    return array;
}

TEST(WArrayTest, EmptyArrayHasNoBlockAndReachesTheScratchElement)
{
    WArray<double> empty;
    WArray<double> other = ArrayOf({1.0, 2.0});
    EXPECT_EQ(empty.Count(), 0u);
    EXPECT_EQ(empty.Capacity(), 0u);
    EXPECT_EQ(empty.Data(), nullptr);
    // Any index is outside an empty array, so both expressions refer to the common scratch
    // element.
    EXPECT_EQ(&empty[0], &other[-1]);
}

TEST(WArrayTest, PositionsOutsideTheCountShareOneScratchElement)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0});
    WArray<double> b = ArrayOf({4.0});
    double& scratch = a[-1];
    for (std::ptrdiff_t k : {3, 4, 1000})
        EXPECT_EQ(&a[k], &scratch) << k;
    EXPECT_EQ(&b[1], &scratch);
    // The write lands in the scratch element and must not reach a's own values.
    scratch = 99.0;
    EXPECT_EQ(a[0], 1.0);
    EXPECT_EQ(a[2], 3.0);
}

TEST(WArrayTest, CopySharesTheBlockUntilAnElementIsReferenced)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0});
    WArray<double> b = a;
    EXPECT_EQ(b.Data(), a.Data());

    // Indexing a non-const array is what separates it, before the assignment stores anything.
    b[1] = 20.0;
    EXPECT_NE(b.Data(), a.Data());
    // Reading through Data looks at the block without the indexing that could separate it.
    EXPECT_EQ(a.Data()[1], 2.0);
    EXPECT_EQ(b.Data()[0], 1.0);
    EXPECT_EQ(b.Data()[1], 20.0);
}

TEST(WArrayTest, UnsharingKeepsCapacityCountAndTheSpareElements)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0, 4.0});
    // Lowering the count leaves 3.0 and 4.0 in the block as spare elements.
    a.SetCount(2);
    WArray<double> b = a;
    // The private copy covers the full capacity of four, so the spare values return when the count
    // grows again.
    b[0] = 10.0;
    EXPECT_EQ(b.Capacity(), 4u);
    EXPECT_EQ(b.Count(), 2u);
    b.SetCount(4);
    EXPECT_EQ(b.Data()[2], 3.0);
    EXPECT_EQ(b.Data()[3], 4.0);
}

TEST(WArrayTest, OutOfRangeReferenceLeavesTheBlockShared)
{
    WArray<double> a = ArrayOf({1.0});
    WArray<double> b = a;
    // Only the scratch element is touched, so no copy is needed.
    b[5] = 7.0;
    EXPECT_EQ(b.Data(), a.Data());
}

TEST(WArrayTest, SetCountWithinCapacityOfAnUnsharedBlockWorksInPlace)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0, 4.0});
    const double* block = a.Data();
    a.SetCount(1);
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a.Capacity(), 4u);
    EXPECT_EQ(a.Count(), 1u);
    a.SetCount(3);
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a[2], 3.0);
}

TEST(WArrayTest, SetCountBeyondCapacityMakesABlockOfExactlyThatSize)
{
    WArray<double> a = ArrayOf({1.0, 2.0});
    a.SetCount(5);
    EXPECT_EQ(a.Capacity(), 5u);
    EXPECT_EQ(a.Count(), 5u);
    EXPECT_EQ(a[0], 1.0);
    EXPECT_EQ(a[1], 2.0);
    EXPECT_EQ(a[4], 0.0);
}

TEST(WArrayTest, SetCountOnASharedBlockLeavesTheOtherHandleAlone)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0, 4.0});
    a.SetCount(2);
    WArray<double> b = a;
    const double* shared = a.Data();
    // Three would fit the capacity of four, but the block is shared, so b gets one of exactly
    // three. Its last value comes from the spare element beyond the old count.
    b.SetCount(3);
    EXPECT_EQ(a.Data(), shared);
    EXPECT_EQ(a.Count(), 2u);
    EXPECT_NE(b.Data(), shared);
    EXPECT_EQ(b.Capacity(), 3u);
    EXPECT_EQ(b[2], 3.0);
}

TEST(WArrayTest, SetCountForOverwriteWorksInPlaceOrOnAFreshBlockOfItsOwn)
{
    WArray<double> a = ArrayOf({1.0, 2.0, 3.0});
    const double* block = a.Data();
    a.SetCountForOverwrite(2);
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a.Capacity(), 3u);
    EXPECT_EQ(a.Count(), 2u);

    WArray<double> b = a;
    // Even an unchanged count calls for a new block when the old one is shared. Its contents are
    // not checked, since the caller is expected to overwrite them.
    b.SetCountForOverwrite(2);
    EXPECT_NE(b.Data(), block);
    EXPECT_EQ(b.Capacity(), 2u);
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a[1], 2.0);

    a.SetCountForOverwrite(8);
    EXPECT_EQ(a.Capacity(), 8u);
    EXPECT_EQ(a.Count(), 8u);
}

TEST(WArrayTest, AssignmentTakesTheOtherBlockAndReleasesItsOwn)
{
    WArray<double> a = ArrayOf({1.0});
    WArray<double> b = ArrayOf({2.0, 3.0});
    b = a;
    EXPECT_EQ(b.Data(), a.Data());
    EXPECT_EQ(b.Count(), 1u);
    // Giving up a's reference must not free the block, which b still uses.
    a = WArray<double>();
    EXPECT_EQ(a.Data(), nullptr);
    EXPECT_EQ(b[0], 1.0);
}

TEST(WArrayTest, SelfAssignmentKeepsTheOnlyReference)
{
    WArray<double> a = ArrayOf({1.0, 2.0});
    const double* block = a.Data();
    WArray<double>& same = a;
    a = same;
    // Writing in place shows that self-assignment neither freed the block nor left an extra
    // reference that would force a copy.
    a[0] = 5.0;
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a[0], 5.0);
}

// An element whose copies can be made to fail, to see that a failed operation changes nothing.
struct Fragile {
    // Static, so it affects every Fragile element at once and must be reset after use.
    static inline bool failCopies = false;
    double value = 0.0;

    Fragile() = default;
    Fragile(const Fragile& other) : value(other.value) { FailIfAsked(); }
    Fragile& operator=(const Fragile& other)
    {
        // The check comes before the store, so a refused assignment leaves the value as it was.
        FailIfAsked();
        value = other.value;
        return *this;
    }
    static void FailIfAsked()
    {
        if (failCopies)
            throw std::runtime_error("copy refused");
    }
};

class WArrayFailureTest : public testing::Test {
protected:
    // Copying is made to fail only after the array is filled and shared, so each test starts with
    // a and b on one block.
    void SetUp() override
    {
        a.SetCount(2);
        a[0].value = 1.0;
        a[1].value = 2.0;
        b = a;
        Fragile::failCopies = true;
    }
    void TearDown() override { Fragile::failCopies = false; }

    WArray<Fragile> a;
    WArray<Fragile> b;
};

TEST_F(WArrayFailureTest, FailedUnshareKeepsTheSharedBlock)
{
    // Merely taking the reference needs a private copy, so it throws without any assignment.
    EXPECT_THROW(b[0], std::runtime_error);
    EXPECT_EQ(b.Data(), a.Data());
    EXPECT_EQ(b.Count(), 2u);
}

TEST_F(WArrayFailureTest, FailedSetCountKeepsTheOldBlock)
{
    const Fragile* block = a.Data();
    EXPECT_THROW(a.SetCount(5), std::runtime_error);
    EXPECT_EQ(a.Data(), block);
    EXPECT_EQ(a.Count(), 2u);
    // The block is still shared with b, so the indexing below copies it and would throw while the
    // flag is set.
    Fragile::failCopies = false;
    EXPECT_EQ(a[1].value, 2.0);
}

} // namespace
