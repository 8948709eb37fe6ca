/*
 * Implements a byte string on top of std::string. Formatting and appending change the text in
 * place and return the object, so calls can be chained. Lengths and positions are reported as int,
 * with -1 for a character not found.
 */
#include "platform/core/WString.hpp"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <limits>

// A null pointer becomes the empty text, because constructing a std::string from null is
// undefined.
WString::WString(const char* text) : _text(text ? text : "") {}

WString::WString(std::string text) : _text(std::move(text)) {}

WString::WString(std::string_view text) : _text(text) {}

int WString::GetLength() const
{
    constexpr auto maxLength = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(_text.size() < maxLength ? _text.size() : maxLength);
}

WString& WString::Sprintf(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    VSprintf(format, args);
    va_end(args);
    return *this;
}

WString& WString::VSprintf(const char* format, std::va_list args)
{
    // Formatting takes two passes, and the measuring pass uses up its argument list, so it works
    // on a copy.
    std::va_list measureArgs;
    va_copy(measureArgs, args);
    const int length = std::vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (length < 0) {
        _text.clear();
    } else {
        // The extra byte holds the terminator vsnprintf writes; the resize below drops it. Using a
        // separate buffer lets an argument point into this object's current text.
        std::string formatted(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(formatted.data(), formatted.size(), format, args);
        formatted.resize(static_cast<std::size_t>(length));
        _text = std::move(formatted);
    }
    return *this;
}

WLong WString::ConvertToLong() const
{
    constexpr std::int64_t maxValue = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t minValue = std::numeric_limits<std::int32_t>::min();
    std::size_t i = 0;
    // The cast matters because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (i < _text.size() && std::isspace(static_cast<unsigned char>(_text[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) {
        negative = _text[i] == '-';
        ++i;
    }
    // Accumulated as a magnitude capped just beyond the 32-bit range, so it never overflows.
    std::int64_t magnitude = 0;
    for (; i < _text.size() && std::isdigit(static_cast<unsigned char>(_text[i])); ++i) {
        magnitude = magnitude * 10 + (_text[i] - '0');
        // The cap is one above the maximum so that "-2147483648" keeps its magnitude and converts
        // exactly, while "2147483648" is reduced to 2147483647 below.
        if (magnitude > maxValue + 1) {
            magnitude = maxValue + 1;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > maxValue) {
        return static_cast<std::int32_t>(maxValue);
    }
    if (value < minValue) {
        return static_cast<std::int32_t>(minValue);
    }
    return static_cast<std::int32_t>(value);
}

int WString::Position(char c, int start) const
{
    if (start < 0 || static_cast<std::size_t>(start) >= _text.size()) {
        return -1;
    }
    const std::size_t found = _text.find(c, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

WString& WString::operator+=(const WString& other)
{
    _text += other._text;
    return *this;
}

WString& WString::operator+=(const char* other)
{
    if (other) {
        _text += other;
    }
    return *this;
}

WString& WString::operator+=(char c)
{
    _text += c;
    return *this;
}
