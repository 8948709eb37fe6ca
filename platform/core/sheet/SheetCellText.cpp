/*
 * Converts between doubles and the text of a cell, without regard to the user's locale.
 * ParseNumber trims the text, tries the words for NaN and infinity, and only then screens and
 * reads it as a decimal number. EditText goes the other way and leaves non-finite values to
 * NonFiniteText.
 */
#include "platform/core/sheet/SheetCellText.hpp"

#include "platform/core/text/TrimBlanks.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

// Only decimal numbers: no hexadecimal floats, no "nan(...)" payloads.
bool HasOnlyNumberCharacters(std::string_view text)
{
    return text.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
}

// strtod in the C locale: overflow gives +-inf and underflow gives zero or a denormal,
// as the user's text asks for.
std::optional<double> ReadDecimal(const std::string& text)
{
    // Created on the first call and reused for the rest of the program.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    double value = strtod_l(text.c_str(), &end, cLocale);
    // The whole text must be consumed: "1.2.3" stops at the second point and "1e+" at the "e", so
    // both are refused.
    if (end == text.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

std::optional<double> ReadNonFinite(std::string_view text)
{
    auto is = [&](std::string_view word) {
        // Equal lengths keep text[k] in range below.
        if (word.size() != text.size())
            return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (std::tolower(static_cast<unsigned char>(text[k])) != word[k])
                return false;
        return true;
    };
    if (is("nan") || is("+nan") || is("-nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (is("inf") || is("+inf") || is("infinity") || is("+infinity"))
        return std::numeric_limits<double>::infinity();
    if (is("-inf") || is("-infinity"))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

} // namespace

std::string SheetCellText::EditText(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the end it returns.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

std::optional<double> SheetCellText::ParseNumber(std::string_view text)
{
    text = TrimBlanks(text);
    if (text.empty())
        return std::nullopt;
    // Must precede the character check, which would refuse the letters of "inf" and "nan".
    if (std::optional<double> special = ReadNonFinite(text))
        return special;
    if (!HasOnlyNumberCharacters(text))
        return std::nullopt;
    return ReadDecimal(std::string(text));
}

std::string SheetCellText::NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}
