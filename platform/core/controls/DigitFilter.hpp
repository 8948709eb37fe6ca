#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A digits-only box keeps the decimal digits of whatever reaches it (typed or pasted) and drops
// every other character; the caret stays behind the same digits.
class DigitFilter {
public:
    struct Result {
        std::wstring text;
        std::size_t caret;
    };

    static bool IsDigitsOnly(std::wstring_view text);
    static Result KeepDigits(std::wstring_view text, std::size_t caret);

private:
    static bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
};
