/*
 * Drives an axis that shows a long count through a window of limited capacity. Each test builds an
 * axis that can show 100 positions, sets a count, and then reads back either the window's start or
 * the start that FirstFor computes for a view. The count must be set before the window is moved,
 * because the limit on the start follows from it.
 */
#include "platform/core/sheet/SheetAxis.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SheetAxis, ACountWithinTheCapacityIsShownWhole)
{
    SheetAxis axis(100);
    axis.SetCount(100);
    EXPECT_FALSE(axis.Windowed());
    EXPECT_EQ(axis.Shown(), 100);
    // The view 80 to 100 touches the end, yet the start stays 0 because everything is already
    // shown.
    EXPECT_EQ(axis.FirstFor(80, 20), 0);
    axis.SetFirst(30);
    EXPECT_EQ(axis.First(), 0);
}

TEST(SheetAxis, ALargerCountIsShownThroughAWindowThatStaysInside)
{
    SheetAxis axis(100);
    axis.SetCount(120000000);
    EXPECT_TRUE(axis.Windowed());
    EXPECT_EQ(axis.Shown(), 100);
    axis.SetFirst(120000000);
    EXPECT_EQ(axis.First(), 120000000 - 100);
    axis.SetFirst(-5);
    EXPECT_EQ(axis.First(), 0);
    axis.SetCount(150);
    axis.SetFirst(1000);
    EXPECT_EQ(axis.First(), 50) << "the window ends with the sheet";
    // Dropping to 40 brings the start back from 50 to 0 without a call to SetFirst.
    axis.SetCount(40);
    EXPECT_EQ(axis.First(), 0);
}

struct Placement {
    const char* what;
    std::int32_t first;
    std::int32_t top;
    std::int32_t visible;
    std::int32_t expected;
};

class SheetAxisPlacement : public testing::TestWithParam<Placement> {};

TEST_P(SheetAxisPlacement, KeepsTheViewAwayFromTheWindowsEnds)
{
    SheetAxis axis(100);
    axis.SetCount(1000);
    axis.SetFirst(GetParam().first);
    EXPECT_EQ(axis.FirstFor(GetParam().top, GetParam().visible), GetParam().expected);
}

// A view too near an end, or outside the window, is centred: 290 + 10 / 2 - 100 / 2 = 245. For a
// top of 990 the same sum gives 945, which is cut to 1000 - 100 = 900.
INSTANTIATE_TEST_SUITE_P(Views, SheetAxisPlacement,
                         testing::Values(Placement{"MiddleHalfKeepsTheWindow", 200, 230, 20, 200},
                                         Placement{"NearTheEndCentres", 200, 290, 10, 245},
                                         Placement{"NearTheStartCentres", 200, 210, 10, 165},
                                         Placement{"FirstRowsNeedNoRoomBefore", 0, 0, 20, 0},
                                         Placement{"LastRowsNeedNoRoomAfter", 900, 980, 20, 900},
                                         Placement{"FarAwayCentres", 0, 700, 20, 660},
                                         Placement{"TheEndOfTheSheetClamps", 0, 990, 10, 900},
                                         Placement{"BeforeTheWindow", 500, 100, 10, 55}),
                         [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.what); });

} // namespace
