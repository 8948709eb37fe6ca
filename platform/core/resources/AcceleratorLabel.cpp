/*
 * Builds the key label of a menu item from its accelerator entry. AppendTo asks For for the label,
 * and For takes the key's name from KeyName or, for an ASCII entry, from the character itself. An
 * empty string means "no name" at each stage and finally leaves the item text untouched.
 */
#include "platform/core/resources/AcceleratorLabel.hpp"

#include <array>
#include <utility>

namespace {

constexpr std::uint32_t keyF1 = 0x70;
constexpr std::uint32_t keyF24 = 0x87;

const std::array<std::pair<std::uint32_t, const char*>, 20> namedKeys{{
    {0x08, "Backspace"}, {0x09, "Tab"}, {0x0D, "Enter"}, {0x1B, "Esc"},  {0x20, "Space"}, {0x21, "PgUp"},
    {0x22, "PgDn"},      {0x23, "End"}, {0x24, "Home"},  {0x25, "Left"}, {0x26, "Up"},    {0x27, "Right"},
    {0x28, "Down"},      {0x2D, "Ins"}, {0x2E, "Del"},   {0x6A, "*"},    {0x6B, "+"},     {0x6D, "-"},
    {0x6F, "/"},         {0xC0, "`"}, // the key left of 1 on a US keyboard
}};

bool IsDigitOrCapital(std::uint32_t key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

} // namespace

std::string AcceleratorLabel::KeyName(std::uint32_t virtualKey)
{
    if (IsDigitOrCapital(virtualKey)) {
        return std::string(1, static_cast<char>(virtualKey));
    }
    if (virtualKey >= keyF1 && virtualKey <= keyF24) {
        // The codes from keyF1 to keyF24 are consecutive, so 0x79 gives 0x79 - 0x70 + 1 = 10,
        // "F10".
        return "F" + std::to_string(virtualKey - keyF1 + 1);
    }
    for (const auto& [key, name] : namedKeys) {
        if (key == virtualKey) {
            return name;
        }
    }
    return "";
}

std::string AcceleratorLabel::For(const AcceleratorEntry& entry)
{
    std::string key;
    if (entry.virtualKey) {
        // The same number can mean different keys: 0x2E is "Del" as a virtual key but "." as an
        // ASCII code.
        key = KeyName(entry.key);
    } else if (entry.key > 0x20 && entry.key < 0x7F) {
        key = std::string(1, static_cast<char>(entry.key));
    }
    if (key.empty()) {
        return "";
    }
    std::string label;
    if (entry.control) {
        label += "Ctrl+";
    }
    if (entry.alt) {
        label += "Alt+";
    }
    if (entry.shift) {
        label += "Shift+";
    }
    return label + key;
}

std::string AcceleratorLabel::AppendTo(std::string_view itemText, const AcceleratorEntry& entry)
{
    const std::string label = For(entry);
    if (label.empty()) {
        return std::string(itemText);
    }
    // Without a tab find returns npos and substr keeps the whole text.
    return std::string(itemText.substr(0, itemText.find('\t'))) + "\t" + label;
}
