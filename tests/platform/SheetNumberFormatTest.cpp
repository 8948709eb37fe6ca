/*
 * Checks how a number format is recognised from its text and how it renders a double. FromText is
 * compared with formats built directly by General, Fixed and Scientific, and Display is then run
 * on such formats over ordinary, tiny, huge and non-finite values.
 */
#include "platform/core/sheet/SheetNumberFormat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SheetNumberFormat, ReadsTheFormatTexts)
{
    EXPECT_EQ(SheetNumberFormat::FromText("General"), SheetNumberFormat::General());
    EXPECT_EQ(SheetNumberFormat::FromText("0"), SheetNumberFormat::Fixed(0));
    EXPECT_EQ(SheetNumberFormat::FromText("0.00"), SheetNumberFormat::Fixed(2));
    EXPECT_EQ(SheetNumberFormat::FromText("0.0000"), SheetNumberFormat::Fixed(4));
    EXPECT_EQ(SheetNumberFormat::FromText("0.00E+00"), SheetNumberFormat::Scientific(2));
    // The text must match completely: a point without decimals, grouping, a percent sign, another
    // leading digit, too many decimals or a trailing space each cause a refusal.
    for (const char* text : {"", "0.", "#,##0", "0.00%", "1.00", "0.0000000000000000", "General "})
        EXPECT_FALSE(SheetNumberFormat::FromText(text)) << text;
}

struct Shown {
    SheetNumberFormat format;
    double value;
    const char* text;
};

class SheetNumberFormatDisplay : public testing::TestWithParam<Shown> {};

TEST_P(SheetNumberFormatDisplay, ShowsTheValueInItsFormat)
{
    EXPECT_EQ(GetParam().format.Display(GetParam().value), GetParam().text);
}

constexpr double inf = std::numeric_limits<double>::infinity();

// General is limited twice. It keeps at most ten decimals, as in 0.8234567123, and the longest
// texts here are 13 characters including the sign and exponent. So 5e-324, stored as about
// 4.9406565E-324, shows six decimals, while the minus sign of -1.2345678912e100 leaves room for
// only five. Negative zero keeps its sign, and infinities and NaN show as words whatever the
// format is.
INSTANTIATE_TEST_SUITE_P(Values, SheetNumberFormatDisplay,
                         testing::Values(Shown{SheetNumberFormat::Fixed(2), 3.14159, "3.14"},
                                         Shown{SheetNumberFormat::Fixed(4), 3.14159, "3.1416"},
                                         Shown{SheetNumberFormat::Fixed(2), -0.0, "-0.00"},
                                         Shown{SheetNumberFormat::Scientific(2), 1234.5, "1.23E+03"},
                                         Shown{SheetNumberFormat::Scientific(2), 0.000123, "1.23E-04"},
                                         Shown{SheetNumberFormat::General(), 0.8234567123456789, "0.8234567123"},
                                         Shown{SheetNumberFormat::General(), 100.0, "100"},
                                         Shown{SheetNumberFormat::General(), 1e-5, "1E-05"},
                                         Shown{SheetNumberFormat::General(), -0.0, "-0"},
                                         Shown{SheetNumberFormat::General(), -0.012345678912, "-0.0123456789"},
                                         Shown{SheetNumberFormat::General(), 5e-324, "4.940656E-324"},
                                         Shown{SheetNumberFormat::General(), -1.2345678912e100, "-1.23457E+100"},
                                         Shown{SheetNumberFormat::Fixed(2), -inf, "-Inf"},
                                         Shown{SheetNumberFormat::Scientific(2), std::nan(""), "NaN"}));

} // namespace
