/*
 * Turns a sheet number format to and from its text and applies it to a value. FromText strips the
 * leading "0" or "0.00" part first and decides between fixed and scientific by what is left, while
 * "General" is matched as a whole. Display then branches on the kind and prints through one helper
 * around std::to_chars, so its output does not depend on the locale.
 */
#include "platform/core/sheet/SheetNumberFormat.hpp"

#include "platform/core/sheet/SheetCellText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

constexpr int generalDigits = 10;

// Counts the zeros after "0." at the start of text; nullopt when text does not start with
// "0" or the count is too large.
std::optional<int> LeadingZeroDecimals(std::string_view& text)
{
    // Consumes what it reads, so the caller sees only the rest: "0.00E+00" gives 2 and leaves
    // "E+00", and "0" gives 0 and leaves nothing.
    if (text.empty() || text.front() != '0')
        return std::nullopt;
    text.remove_prefix(1);
    if (text.empty() || text.front() != '.')
        return 0;
    text.remove_prefix(1);
    int zeros = 0;
    while (!text.empty() && text.front() == '0') {
        ++zeros;
        text.remove_prefix(1);
    }
    // A point needs at least one zero after it, so "0." is refused.
    if (zeros == 0 || zeros > SheetNumberFormat::MaxDecimals)
        return std::nullopt;
    return zeros;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string ToChars(double value, std::chars_format format, int precision)
{
    // The longest fixed text fits: a sign, 309 digits, the point and 15 decimals make 326
    // characters.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    std::string text(buffer, error == std::errc() ? end : buffer);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

} // namespace

SheetNumberFormat::SheetNumberFormat(Kind kind, int decimals)
    : kind(kind), decimals(static_cast<std::uint8_t>(std::clamp(decimals, 0, MaxDecimals)))
{
}

SheetNumberFormat SheetNumberFormat::General()
{
    return SheetNumberFormat(Kind::General, 0);
}

SheetNumberFormat SheetNumberFormat::Fixed(int decimals)
{
    return SheetNumberFormat(Kind::Fixed, decimals);
}

SheetNumberFormat SheetNumberFormat::Scientific(int decimals)
{
    return SheetNumberFormat(Kind::Scientific, decimals);
}

std::optional<SheetNumberFormat> SheetNumberFormat::FromText(std::string_view text)
{
    if (EqualsIgnoringCase(text, "General"))
        return General();
    std::optional<int> decimals = LeadingZeroDecimals(text);
    if (!decimals)
        return std::nullopt;
    if (text.empty())
        return Fixed(*decimals);
    if (EqualsIgnoringCase(text, "E+00"))
        return Scientific(*decimals);
    return std::nullopt;
}

std::string SheetNumberFormat::Display(double value) const
{
    if (!std::isfinite(value))
        return SheetCellText::NonFiniteText(value);
    switch (kind) {
    case Kind::Fixed:
        return ToChars(value, std::chars_format::fixed, decimals);
    case Kind::Scientific:
        return ToChars(value, std::chars_format::scientific, decimals);
    case Kind::General:
        break;
    }
    std::string text = ToChars(value, std::chars_format::general, generalDigits);
    // Drops one significant digit at a time until the text fits: -1.234567891E-10 has 16
    // characters at ten digits and becomes -1.234568E-10, 13 characters, at seven.
    for (int digits = generalDigits - 1; digits > 0 && int(text.size()) > GeneralMaxChars; --digits)
        text = ToChars(value, std::chars_format::general, digits);
    return text;
}
