/*
 * Checks the two directions between a cell's double and the text a user edits. EditText must
 * produce something that ParseNumber turns back into the identical value, and ParseNumber must
 * refuse text that is not wholly one number. The first tests run the pair as a round trip, and the
 * parameterised one feeds typed text to the parser alone.
 */
#include "platform/core/sheet/SheetCellText.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

TEST(SheetCellText, EditTextReadsBackAsTheSameBits)
{
    // The hard cases are the signed zeros, the smallest subnormal 5e-324, the largest subnormal
    // just below 2.2250738585072014e-308, and an integer beyond 2^53.
    const double values[] = {0.0,
                             -0.0,
                             0.1,
                             1.0 / 3.0,
                             -2.5e-300,
                             5e-324,
                             2.2250738585072009e-308,
                             std::numeric_limits<double>::max(),
                             123456789012345678.0,
                             0.8234567123456789};
    for (double value : values) {
        std::optional<double> back = SheetCellText::ParseNumber(SheetCellText::EditText(value));
        ASSERT_TRUE(back) << SheetCellText::EditText(value);
        // Comparing bits tells -0.0 from 0.0, which compare equal as doubles.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
            << SheetCellText::EditText(value);
    }
}

TEST(SheetCellText, NonFiniteValuesHaveWordsThatReadBack)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(SheetCellText::EditText(inf), "Inf");
    EXPECT_EQ(SheetCellText::EditText(-inf), "-Inf");
    EXPECT_EQ(SheetCellText::EditText(std::nan("")), "NaN");
    EXPECT_EQ(SheetCellText::ParseNumber("Inf"), inf);
    EXPECT_EQ(SheetCellText::ParseNumber("-INFINITY"), -inf);
    // NaN is unequal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(SheetCellText::ParseNumber(" nan ").value()));
}

struct Typed {
    const char* text;
    std::optional<double> value;
};

class SheetCellTextParse : public testing::TestWithParam<Typed> {};

TEST_P(SheetCellTextParse, ReadsNumbersAndRefusesEverythingElse)
{
    std::optional<double> value = SheetCellText::ParseNumber(GetParam().text);
    // Stops here on a mismatch, so the dereferences below have a value on both sides.
    ASSERT_EQ(value.has_value(), GetParam().value.has_value()) << GetParam().text;
    if (value) {
        EXPECT_EQ(*value, *GetParam().value) << GetParam().text;
    }
}

// Overflow reads as infinity and underflow as zero, not as a refusal. Hexadecimal and "nan(1)" are
// refused although strtod would accept them.
INSTANTIATE_TEST_SUITE_P(
    Texts, SheetCellTextParse,
    testing::Values(Typed{"1.5", 1.5}, Typed{"  -3e2\t", -300.0}, Typed{"+2", 2.0}, Typed{".5", 0.5}, Typed{"7.", 7.0},
                    Typed{"1E-3", 0.001}, Typed{"1e400", std::numeric_limits<double>::infinity()},
                    Typed{"-1e-400", -0.0}, Typed{"", std::nullopt}, Typed{"   ", std::nullopt},
                    Typed{"abc", std::nullopt}, Typed{"1,5", std::nullopt}, Typed{"12abc", std::nullopt},
                    Typed{"1e", std::nullopt}, Typed{"0x10", std::nullopt}, Typed{"nan(1)", std::nullopt},
                    Typed{"--1", std::nullopt}, Typed{"1 2", std::nullopt}, Typed{"=1+2", std::nullopt}));

} // namespace
