/*
 * Parses a font description in two cuts: the text before the first full stop is the size, and the
 * text up to the next one is the face. Whatever follows must be one known attribute, and any part
 * that fails makes the whole result empty.
 */
#include "platform/core/fonts/FontDescription.hpp"

#include "platform/core/text/AsciiText.hpp"

#include <algorithm>

namespace {

constexpr int maxPoints = 1638; // the largest size a font dialog offers

std::optional<int> ParsePoints(std::string_view digits)
{
    // Four digits at most keep the sum below 10000, so it cannot overflow before the range check;
    // "0008" gives 8.
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int points = 0;
    for (char c : digits) {
        points = points * 10 + (c - '0');
    }
    if (points < 1 || points > maxPoints) {
        return std::nullopt;
    }
    return points;
}

bool ApplyAttribute(std::string_view attribute, FontDescription& font)
{
    if (AsciiText::EqualIgnoringCase(attribute, "Bold")) {
        font.bold = true;
    } else if (AsciiText::EqualIgnoringCase(attribute, "Italic")) {
        font.italic = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<FontDescription> FontDescription::Parse(std::string_view description)
{
    const std::size_t sizeEnd = description.find('.');
    if (sizeEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> points = ParsePoints(description.substr(0, sizeEnd));
    const std::string_view rest = description.substr(sizeEnd + 1);
    const std::size_t faceEnd = rest.find('.');
    // Without a second full stop faceEnd is npos, and substr then takes the whole rest.
    const std::string_view face = rest.substr(0, faceEnd);
    if (!points || face.empty()) {
        return std::nullopt;
    }
    FontDescription font;
    font.points = *points;
    font.face = std::string(face);
    // Everything after the second full stop is compared as one attribute, so "8.MS
    // Serif.Bold.Italic" is refused.
    if (faceEnd != std::string_view::npos && !ApplyAttribute(rest.substr(faceEnd + 1), font)) {
        return std::nullopt;
    }
    return font;
}
