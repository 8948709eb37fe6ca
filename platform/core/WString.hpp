#pragma once

#include "platform/core/WTypes.hpp"

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

// The program's text: UTF-8 bytes, compared byte for byte.
class WString {
public:
    WString() = default;
    WString(const char* text);
    WString(std::string text);
    WString(std::string_view text);

    const char* GetText() const { return _text.c_str(); }
    const std::string& Std() const { return _text; }
    int GetLength() const;
    bool IsEmpty() const { return _text.empty(); }

    // Replaces the text with the printf-style formatting of the arguments.
    WString& Sprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    WString& VSprintf(const char* format, std::va_list args) __attribute__((format(printf, 2, 0)));

    // Base 10: leading blanks skipped, an optional sign, the leading digits read and whatever
    // follows ignored; 0 when the text does not start with a number. Values beyond the 32-bit
    // range saturate at its ends, as a 32-bit strtol would.
    WLong ConvertToLong() const;

    // Byte index of the first occurrence of c at or after start, or -1 when there is none.
    int Position(char c, int start = 0) const;

    WString& operator+=(const WString& other);
    WString& operator+=(const char* other);
    WString& operator+=(char c);

    friend WString operator+(WString left, const WString& right) { return left += right; }
    friend WString operator+(WString left, const char* right) { return left += right; }
    friend WString operator+(const char* left, const WString& right) { return WString(left) += right; }
    friend bool operator==(const WString& left, const WString& right) = default;
    friend auto operator<=>(const WString& left, const WString& right) = default;

private:
    std::string _text;
};
