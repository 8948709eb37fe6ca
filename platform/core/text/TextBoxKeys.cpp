#include "platform/core/text/TextBoxKeys.hpp"

#include <cstdint>

namespace {

// Backspace, End, Home, the four arrows, Insert and Delete, alone or with Ctrl or Shift.
bool MovesOrDeletes(std::uint32_t virtualKey)
{
    return virtualKey == 0x08 || (virtualKey >= 0x23 && virtualKey <= 0x28) || virtualKey == 0x2D || virtualKey == 0x2E;
}

// Select all, copy, paste, cut and undo.
bool IsEditingLetter(std::uint32_t letter)
{
    return letter == 'A' || letter == 'C' || letter == 'V' || letter == 'X' || letter == 'Z';
}

// Space, digits, letters, the numeric keypad and the punctuation keys.
bool Types(std::uint32_t virtualKey)
{
    return virtualKey == 0x20 || (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z') ||
           (virtualKey >= 0x60 && virtualKey <= 0x6F) || (virtualKey >= 0xBA && virtualKey <= 0xC0) ||
           (virtualKey >= 0xDB && virtualKey <= 0xDF) || virtualKey == 0xE2;
}

} // namespace

bool TextBoxKeys::EditsText(const AcceleratorEntry& key)
{
    if (key.alt || !key.virtualKey)
        return false;
    if (MovesOrDeletes(key.key))
        return true;
    return key.control ? IsEditingLetter(key.key) : Types(key.key);
}
