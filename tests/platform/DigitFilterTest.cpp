/*
 * Checks the filter that strips a text down to the digits 0 to 9 and moves the caret to match.
 * Each case runs through KeepDigits, and the result then goes through IsDigitsOnly, so the two
 * functions have to agree on what a digit is.
 */
#include "platform/core/controls/DigitFilter.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FilterCase {
    const wchar_t* text;
    std::size_t caret;
    const wchar_t* kept;
    std::size_t keptCaret;
};

void PrintTo(const FilterCase& filter, std::ostream* out)
{
    *out << testing::PrintToString(std::wstring(filter.text)) << " caret " << filter.caret;
}

class DigitFilterKeep : public testing::TestWithParam<FilterCase> {};

TEST_P(DigitFilterKeep, KeepsDigitsAndTheCaretBehindThem)
{
    DigitFilter::Result result = DigitFilter::KeepDigits(GetParam().text, GetParam().caret);
    EXPECT_EQ(result.text, GetParam().kept);
    EXPECT_EQ(result.caret, GetParam().keptCaret);
    EXPECT_TRUE(DigitFilter::IsDigitsOnly(result.text));
}

// The new caret is the number of digits kept before the old one: in 1a2 with the caret at 2 just
// the 1 precedes it, which gives 1. Digits of other scripts are dropped like letters.
INSTANTIATE_TEST_SUITE_P(Texts, DigitFilterKeep,
                         testing::Values(FilterCase{L"123", 2, L"123", 2}, FilterCase{L"1a2", 2, L"12", 1},
                                         FilterCase{L"1 2,3", 5, L"123", 3}, FilterCase{L"-4.5e3", 6, L"453", 3},
                                         FilterCase{L"x\u00e97", 3, L"7", 1}, FilterCase{L"\u0663", 1, L"", 0},
                                         FilterCase{L"", 0, L"", 0}, FilterCase{L"12ab", 4, L"12", 2}));

TEST(DigitFilter, RecognisesDigitsOnlyTexts)
{
    EXPECT_TRUE(DigitFilter::IsDigitsOnly(L""));
    EXPECT_TRUE(DigitFilter::IsDigitsOnly(L"0099"));
    EXPECT_FALSE(DigitFilter::IsDigitsOnly(L"1 2"));
    EXPECT_FALSE(DigitFilter::IsDigitsOnly(L"\u0661"));
}

} // namespace
