/*
 * Checks the conversion of dialog units to pixels, value * cx / 4 across and value * cy / 8 down,
 * rounded to the nearest pixel and held within the range of int.
 */
#include "platform/core/layout/DialogBaseUnits.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DialogBaseUnits, ConvertsDialogUnitsWithTheFontsBaseUnits)
{
    const DialogBaseUnits units{6, 13};
    // 94 * 13 / 8 = 152.75 gives 153, and 295 * 6 / 4 = 442.5 gives 443.
    EXPECT_EQ(units.ToPixels({156, 94, 295, 265}), (PixelRect{234, 153, 443, 431}));
    EXPECT_EQ(units.XToPixels(0), 0);
    EXPECT_EQ(units.XToPixels(2), 3); // 12 / 4
    EXPECT_EQ(units.YToPixels(1), 2); // 13 / 8 = 1.625
    EXPECT_EQ(units.YToPixels(4), 7); // 6.5 rounds away from zero
    EXPECT_EQ(units.XToPixels(-2), -3);
    EXPECT_EQ(units.YToPixels(-4), -7);
}

TEST(DialogBaseUnits, ComesFromTheAlphabetsWidth)
{
    // The width covers 52 letters, so 312 / 52 = 6.
    EXPECT_EQ(DialogBaseUnits::FromFontMetrics(312, 13).cx, 6); // 12 pixels per letter pair
    EXPECT_EQ(DialogBaseUnits::FromFontMetrics(286, 16).cx, 6); // 5.5 per letter rounds up
    EXPECT_EQ(DialogBaseUnits::FromFontMetrics(260, 16).cx, 5);
    EXPECT_EQ(DialogBaseUnits::FromFontMetrics(260, 16).cy, 16);
}

TEST(DialogBaseUnits, HugeValuesSaturate)
{
    const DialogBaseUnits units{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    EXPECT_EQ(units.XToPixels(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(units.YToPixels(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

} // namespace
