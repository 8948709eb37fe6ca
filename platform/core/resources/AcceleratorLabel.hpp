#pragma once

#include "platform/core/resources/AcceleratorEntry.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// The key label a menu item shows for its accelerator, such as "Ctrl+1", "Alt+F10" or "+".
class AcceleratorLabel {
public:
    // The key's name: digits and letters as themselves, "F1" to "F24", "+", "-" and "*" for the
    // numeric keypad's add, subtract and multiply keys, and the usual names of the editing and
    // cursor keys ("Del", "Ins", "Home", ...). Empty for a key without a name.
    static std::string KeyName(std::uint32_t virtualKey);

    // "Ctrl+", "Alt+" and "Shift+" as the entry needs them, then the key's name; empty when the
    // key has no name. An ASCII entry's key is its printable character.
    static std::string For(const AcceleratorEntry& entry);

    // The item text with its label: any text from the first tab on is replaced by a tab and the
    // label. A key without a name leaves the text as it is.
    static std::string AppendTo(std::string_view itemText, const AcceleratorEntry& entry);
};
