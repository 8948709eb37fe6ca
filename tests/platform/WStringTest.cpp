/*
 * Pins down what callers can rely on in WString: reading a leading number, printf-style
 * formatting, comparison, joining, searching and length. Number reading runs as a parameterized
 * suite, in which a table of texts and expected values feeds a single test body. The other cases
 * are plain tests that build their own strings, so no test depends on another or on an order.
 */
#include "platform/core/WString.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

struct ConversionCase {
    const char* text;
    std::int32_t expected;
};

class WStringConvertToLong : public testing::TestWithParam<ConversionCase> {};

TEST_P(WStringConvertToLong, ReadsTheLeadingDecimalNumber)
{
    // The quotes in the failure message make blanks and the empty text visible.
    EXPECT_EQ(WString(GetParam().text).ConvertToLong(), GetParam().expected) << '"' << GetParam().text << '"';
}

constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// Reading skips leading blanks, takes an optional sign and stops at the first character that is no
// digit, so "1.5" gives 1 and "- 5" gives 0. Values out of range stick to the nearest limit
// instead of wrapping: 2147483648 is one above the maximum and gives 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Texts, WStringConvertToLong,
    testing::Values(ConversionCase{"3", 3}, ConversionCase{"0", 0}, ConversionCase{"", 0},
                    ConversionCase{"  \t 12", 12}, ConversionCase{"12abc", 12}, ConversionCase{"12 34", 12},
                    ConversionCase{"007", 7}, ConversionCase{"abc", 0}, ConversionCase{"x12", 0},
                    ConversionCase{"-5", -5}, ConversionCase{"+8", 8}, ConversionCase{"-", 0}, ConversionCase{"- 5", 0},
                    ConversionCase{"1.5", 1}, ConversionCase{"9999", 9999}, ConversionCase{"2147483647", int32Max},
                    ConversionCase{"2147483648", int32Max}, ConversionCase{"99999999999999999999999", int32Max},
                    ConversionCase{"-2147483648", int32Min}, ConversionCase{"-99999999999999999999", int32Min}));

TEST(WString, SprintfFormatsSizeTextsAndNames)
{
    WString size;
    size.Sprintf("[%dx%d]", 6, 1);
    EXPECT_EQ(size, WString("[6x1]"));

    WString name;
    // 'A' is 65, so the argument is 91, the code of '[', the character right after 'Z'.
    name.Sprintf("%c", 'A' + 26);
    EXPECT_EQ(name, WString("["));

    WString count;
    count.Sprintf("%d Defined", 12);
    EXPECT_EQ(count, WString("12 Defined"));
}

TEST(WString, SprintfReplacesLongTextsWhole)
{
    // The result has 5001 characters, which a small fixed buffer would cut off, and nothing of
    // "old" may remain in it.
    const std::string comment(5000, 'x');
    WString text("old");
    text.Sprintf("%s!", comment.c_str());
    EXPECT_EQ(text.Std(), comment + "!");
}

TEST(WString, ComparisonIsExactAndCaseSensitive)
{
    EXPECT_EQ(WString("7"), WString(std::string("7")));
    EXPECT_NE(WString("07"), WString("7"));
    EXPECT_NE(WString("add"), WString("Add"));
    EXPECT_NE(WString(""), WString(" "));
    // The cast selects the constructor from a C string; a null pointer must give the empty string.
    EXPECT_EQ(WString(static_cast<const char*>(nullptr)), WString());
    EXPECT_TRUE(WString("copy") == "copy");
    EXPECT_TRUE("inv" != WString("Inv"));
    EXPECT_LT(WString("A"), WString("B"));
}

TEST(WString, ConcatenationBuildsExpressions)
{
    const WString first("A");
    const WString second("Identity");
    EXPECT_EQ(first + "+" + second, WString("A+Identity"));
    EXPECT_EQ("-(" + first + ")", WString("-(A)"));

    WString question("Are you sure you want to delete Matrix\n");
    question += first;
    question += ' ';
    question += "(";
    question += second + ")";
    EXPECT_EQ(question, WString("Are you sure you want to delete Matrix\nA (Identity)"));
}

TEST(WString, PositionFindsCharacters)
{
    const WString label("Test-Matrix+1");
    EXPECT_EQ(label.Position('T'), 0);
    EXPECT_EQ(label.Position('-'), 4);
    EXPECT_EQ(label.Position('+'), 11);
    // The only 'T' stands at 0, before the start index 1, and the 't' at 3 differs in case.
    EXPECT_EQ(label.Position('T', 1), -1);
    EXPECT_EQ(label.Position('*'), -1);
    // A negative start finds nothing, although 'T' stands at 0: it is not treated as a start at 0.
    EXPECT_EQ(label.Position('T', -3), -1);
    EXPECT_EQ(label.Position('1', 100), -1);
    EXPECT_EQ(WString().Position('a'), -1);
}

TEST(WString, LengthAndEmptiness)
{
    EXPECT_TRUE(WString().IsEmpty());
    EXPECT_EQ(WString().GetLength(), 0);
    EXPECT_STREQ(WString().GetText(), "");
    EXPECT_FALSE(WString("a").IsEmpty());
    EXPECT_EQ(WString("\xC3\xA9t\xC3\xA9").GetLength(), 5); // UTF-8 bytes
}

} // namespace
