/*
 * Checks the decision whether a key press belongs to a text box or is left to the window's own
 * shortcuts. A table pairs accelerator entries, built by two small helpers, with the expected
 * answer, and a single loop asks EditsText about each.
 */
#include "platform/core/text/TextBoxKeys.hpp"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    AcceleratorEntry key;
    bool editsText;
};

// Marks the entry as a virtual key, so its code names a key, not a character. For letters and
// digits the Windows virtual-key code equals the uppercase ASCII character, which is why 'A' and
// '7' can be passed directly.
AcceleratorEntry Key(std::uint32_t virtualKey, bool control = false, bool shift = false, bool alt = false)
{
    AcceleratorEntry entry;
    entry.key = virtualKey;
    entry.virtualKey = true;
    entry.control = control;
    entry.shift = shift;
    entry.alt = alt;
    return entry;
}

AcceleratorEntry Ctrl(std::uint32_t virtualKey)
{
    return Key(virtualKey, true);
}

TEST(TextBoxKeys, KeepTheKeysThatEditTextAndLeaveTheWindowItsOthers)
{
    // Modifiers change the answer for the same key: Left and Ctrl+Left edit, Alt+Left does not;
    // the backquote types a character alone but is a shortcut with Ctrl. Tab, Return and Escape go
    // to the window.
    const KeyCase cases[] = {
        {"Ctrl+A", Ctrl('A'), true},
        {"Ctrl+C", Ctrl('C'), true},
        {"Ctrl+V", Ctrl('V'), true},
        {"Ctrl+X", Ctrl('X'), true},
        {"Ctrl+Z", Ctrl('Z'), true},
        {"Home", Key(0x24), true},
        {"End", Key(0x23), true},
        {"Left", Key(0x25), true},
        {"Shift+Right", Key(0x27, false, true), true},
        {"Ctrl+Left", Ctrl(0x25), true},
        {"Ctrl+Shift+End", Key(0x23, true, true), true},
        {"Backspace", Key(0x08), true},
        {"Delete", Key(0x2E), true},
        {"Shift+Insert", Key(0x2D, false, true), true},
        {"A", Key('A'), true},
        {"Shift+7", Key('7', false, true), true},
        {"Space", Key(0x20), true},
        {"keypad +", Key(0x6B), true},
        {"keypad -", Key(0x6D), true},
        {"keypad *", Key(0x6A), true},
        {"`", Key(0xC0), true},
        {"Ctrl+0", Ctrl('0'), false},
        {"Ctrl+1", Ctrl('1'), false},
        {"Ctrl+`", Ctrl(0xC0), false},
        {"Ctrl+N", Ctrl('N'), false},
        {"Ctrl+I", Ctrl('I'), false},
        {"F5", Key(0x74), false},
        {"Alt+F2", Key(0x71, false, false, true), false},
        {"Alt+F10", Key(0x79, false, false, true), false},
        {"Alt+A", Key('A', false, false, true), false},
        {"Alt+Left", Key(0x25, false, false, true), false},
        {"Tab", Key(0x09), false},
        {"Return", Key(0x0D), false},
        {"Escape", Key(0x1B), false},
    };
    for (const KeyCase& key : cases)
        EXPECT_EQ(TextBoxKeys::EditsText(key.key), key.editsText) << key.name;
}

} // namespace
