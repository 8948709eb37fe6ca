/*
 * Checks the text that names a menu key and how it is joined to a menu item's label. A
 * parameterised test runs a table of entries through For; the plain tests give AppendTo labels
 * with and without a tab. An empty name means the key can't be named, and then its modifiers
 * aren't named either.
 */
#include "platform/core/resources/AcceleratorLabel.hpp"

#include <gtest/gtest.h>

namespace {

// The parameters run control, alt, shift, but the entry takes control, shift, alt, so the last two
// change places here.
AcceleratorEntry VirtualKey(std::uint32_t key, bool control = false, bool alt = false, bool shift = false)
{
    return {key, 1, true, control, shift, alt};
}

struct LabelCase {
    AcceleratorEntry entry;
    const char* label;
};

class AcceleratorLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(AcceleratorLabels, NameModifiersThenKey)
{
    EXPECT_EQ(AcceleratorLabel::For(GetParam().entry), GetParam().label);
}

// Function keys count up from 0x70, so 0x87 is 0x70 + 23, F24, and 0x88 has no name. In the last
// two cases the third field is false and the key is a character code: 'x' has a label, 3 has none.
INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorLabels,
    testing::Values(
        LabelCase{VirtualKey('0', true), "Ctrl+0"}, LabelCase{VirtualKey('4', true), "Ctrl+4"},
        LabelCase{VirtualKey('A', true), "Ctrl+A"}, LabelCase{VirtualKey('Z'), "Z"}, LabelCase{VirtualKey(0x70), "F1"},
        LabelCase{VirtualKey(0x71, false, true), "Alt+F2"}, LabelCase{VirtualKey(0x79, false, true), "Alt+F10"},
        LabelCase{VirtualKey(0x87), "F24"}, LabelCase{VirtualKey(0x6B), "+"}, LabelCase{VirtualKey(0x6D), "-"},
        LabelCase{VirtualKey(0x6A), "*"}, LabelCase{VirtualKey(0x2E), "Del"},
        LabelCase{VirtualKey(0x2E, true, true, true), "Ctrl+Alt+Shift+Del"},
        LabelCase{VirtualKey(0x74, false, false, true), "Shift+F5"}, LabelCase{VirtualKey(0xC0, true), "Ctrl+`"},
        LabelCase{VirtualKey(0x88), ""}, LabelCase{VirtualKey(0xFF, true), ""},
        LabelCase{VirtualKey('a', true), ""}, // lower-case letters are not virtual keys
        LabelCase{{'x', 1, false, false, false, false}, "x"}, LabelCase{{3, 1, false, false, false, false}, ""}));

TEST(AcceleratorLabel, AppendsAfterATab)
{
    EXPECT_EQ(AcceleratorLabel::AppendTo("Zero Matrix", VirtualKey('0', true)), "Zero Matrix\tCtrl+0");
    EXPECT_EQ(AcceleratorLabel::AppendTo("Addition", VirtualKey(0x6B)), "Addition\t+");
}

TEST(AcceleratorLabel, ReplacesWhatFollowsAnExistingTab)
{
    EXPECT_EQ(AcceleratorLabel::AppendTo("Rename\tF2", VirtualKey(0x71, false, true)), "Rename\tAlt+F2");
    EXPECT_EQ(AcceleratorLabel::AppendTo("Rename\t", VirtualKey(0x71)), "Rename\tF2");
    // The first tab is the one that counts: cutting at the second would leave the x in the text.
    EXPECT_EQ(AcceleratorLabel::AppendTo("\tx\ty", VirtualKey('1')), "\t1");
}

TEST(AcceleratorLabel, AKeyWithoutANameLeavesTheText)
{
    EXPECT_EQ(AcceleratorLabel::AppendTo("Divide", VirtualKey(0x88)), "Divide");
}

} // namespace
