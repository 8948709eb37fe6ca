/*
 * Checks text for decimal digits and strips the rest while moving the caret to match; empty text
 * counts as digits only.
 */
#include "platform/core/controls/DigitFilter.hpp"

#include <algorithm>

bool DigitFilter::IsDigitsOnly(std::wstring_view text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

DigitFilter::Result DigitFilter::KeepDigits(std::wstring_view text, std::size_t caret)
{
    Result result{{}, 0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            continue;
        result.text.push_back(text[i]);
        // Counts kept digits before the caret: "1a2b" with caret 3 gives "12" with caret 2.
        if (i < caret)
            ++result.caret;
    }
    return result;
}
