/*
 * Checks how a rectangle moves and grows by percentages of its parent's change in size. Apply
 * takes the current rectangle and the change, and returns the new rectangle; the rule itself keeps
 * what whole pixels cannot express, namely fractions and any size below zero. One rule therefore
 * serves one rectangle, and each result has to be fed into the next call.
 */
#include "platform/core/layout/ResizeRule.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

const PixelRect start{40, 30, 200, 100};

struct WideningCase {
    ResizeFactors factors;
    int dx;
    int dy;
    PixelRect expected;
};

class ResizeRuleOneChange : public testing::TestWithParam<WideningCase> {};

TEST_P(ResizeRuleOneChange, MovesAndGrowsByItsPercentages)
{
    ResizeRule rule(GetParam().factors);
    EXPECT_EQ(rule.Apply(start, GetParam().dx, GetParam().dy), GetParam().expected);
}

// Factors are given as x move, y move, width growth and height growth. With {25, 0, 25, 0} and 100
// pixels more width, x goes from 40 to 65 and the width from 200 to 225.
INSTANTIATE_TEST_SUITE_P(Factors, ResizeRuleOneChange,
                         testing::Values(WideningCase{{50, 0, 0, 0}, 100, 0, {90, 30, 200, 100}},
                                         WideningCase{{100, 0, 0, 0}, 100, 0, {140, 30, 200, 100}},
                                         WideningCase{{0, 0, 50, 0}, 100, 0, {40, 30, 250, 100}},
                                         WideningCase{{50, 0, 50, 0}, 100, 0, {90, 30, 250, 100}},
                                         WideningCase{{25, 0, 25, 0}, 100, 0, {65, 30, 225, 100}},
                                         WideningCase{{0, 0, 100, 100}, 100, 0, {40, 30, 300, 100}},
                                         WideningCase{{0, 0, 100, 100}, 0, 40, {40, 30, 200, 140}},
                                         WideningCase{{50, 50, 50, 50}, 0, 40, {40, 50, 200, 120}},
                                         WideningCase{{0, 0, 0, 0}, 100, 40, {40, 30, 200, 100}},
                                         WideningCase{{50, 0, 0, 0}, -3, 0, {39, 30, 200, 100}}, // -1.5 truncates to -1
                                         WideningCase{{-50, 0, 0, 0}, 100, 0, {-10, 30, 200, 100}}));

TEST(ResizeRule, OnePixelStepsAddUp)
{
    // The first step is worth 0.5 and moves nothing; the second completes a whole pixel, so x
    // becomes 41.
    ResizeRule half({50, 0, 0, 0});
    PixelRect rect = half.Apply(start, 1, 0);
    EXPECT_EQ(rect.x, 40);
    rect = half.Apply(rect, 1, 0);
    EXPECT_EQ(rect.x, 41);

    ResizeRule quarter({25, 0, 25, 0});
    rect = start;
    for (int i = 0; i < 100; ++i) {
        rect = quarter.Apply(rect, 1, 0);
    }
    EXPECT_EQ(rect, (PixelRect{65, 30, 225, 100}));
}

TEST(ResizeRule, ShrinkingTruncatesTowardZeroAndKeepsTheRemainder)
{
    ResizeRule rule({50, 0, 0, 0});
    PixelRect rect = rule.Apply(start, -1, 0);
    EXPECT_EQ(rect.x, 40);
    rect = rule.Apply(rect, -1, 0);
    EXPECT_EQ(rect.x, 39);
    // The step adds 0.5 to a remainder of zero, so x stays at 39. Truncating the total of -0.5
    // since the start would give 40 instead: the remainder is carried, not the total.
    rect = rule.Apply(rect, 1, 0);
    EXPECT_EQ(rect.x, 39);
    rect = rule.Apply(rect, 1, 0);
    EXPECT_EQ(rect.x, 40);
}

TEST(ResizeRule, ChangesThatSumToZeroRestoreTheRectangle)
{
    const std::vector<std::vector<int>> sequences{{3, -3},        {-3, 3},           {1, 1, 1, -3},    {7, -2, -2, -3},
                                                  {-13, 5, 1, 7}, {99, -1, -1, -97}, {1, -2, 3, -4, 2}};
    // Height gets the opposite change, so one dimension shrinks while the other grows. The largest
    // step, 99 at 100 percent, leaves a height of 1, so clamping plays no part here.
    for (const ResizeFactors factors : {ResizeFactors{25, 25, 25, 25}, ResizeFactors{50, 50, 50, 50},
                                        ResizeFactors{100, 100, 100, 100}, ResizeFactors{33, 0, 67, 10}}) {
        for (const std::vector<int>& changes : sequences) {
            ResizeRule rule(factors);
            PixelRect rect = start;
            for (int change : changes) {
                rect = rule.Apply(rect, change, -change);
            }
            EXPECT_EQ(rect, start) << "factor " << factors.xMove << ", first change " << changes.front();
        }
    }
}

TEST(ResizeRule, ASizeBelowZeroIsHeldAtZeroAndRestoredExactly)
{
    ResizeRule rule({0, 0, 100, 100});
    // 200 - 250 = -50: the width shows 0 and the rule remembers the missing 50. Two steps of 30
    // then give -20, still shown as 0, and 10.
    PixelRect rect = rule.Apply(start, -250, -100);
    EXPECT_EQ(rect, (PixelRect{40, 30, 0, 0}));
    rect = rule.Apply(rect, 30, 0);
    EXPECT_EQ(rect.width, 0); // the shortfall of 50 is made up first
    rect = rule.Apply(rect, 30, 0);
    EXPECT_EQ(rect.width, 10);
    rect = rule.Apply(rect, 190, 100);
    EXPECT_EQ(rect, start);
}

TEST(ResizeRule, ClampingKeepsHalfPixelRemainders)
{
    ResizeRule rule({0, 0, 50, 0});
    PixelRect rect{0, 0, 10, 10};
    rect = rule.Apply(rect, -31, 0); // -15.5: width -5 held at 0
    EXPECT_EQ(rect.width, 0);
    // The first step left -5 and a remainder of -0.5. Adding 15.5 gives 15 whole pixels and so the
    // old width of 10; losing either part would end elsewhere.
    rect = rule.Apply(rect, 31, 0);
    EXPECT_EQ(rect.width, 10);
}

TEST(ResizeRule, FactorsAndActivity)
{
    EXPECT_FALSE(ResizeRule().IsActive());
    EXPECT_TRUE(ResizeRule({0, 0, 0, 100}).IsActive());
    EXPECT_EQ(ResizeRule({1, 2, 3, 4}).GetFactors(), (ResizeFactors{1, 2, 3, 4}));
}

TEST(ResizeRule, ExtremeChangesSaturateInsteadOfOverflowing)
{
    constexpr int maxInt = std::numeric_limits<int>::max();
    ResizeRule rule({100, 100, 100, 100});
    PixelRect rect = rule.Apply(start, maxInt, maxInt);
    rect = rule.Apply(rect, maxInt, maxInt);
    EXPECT_EQ(rect.x, maxInt);
    EXPECT_EQ(rect.width, maxInt);
    // Ten steps are more than enough to undo the growth of the two before, so the sizes must end
    // at zero.
    for (int i = 0; i < 10; ++i) {
        rect = rule.Apply(rect, std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    }
    EXPECT_EQ(rect.width, 0);
    EXPECT_EQ(rect.height, 0);
}

} // namespace
