/*
 * Compares lengths first, so std::equal cannot run past right, then lowers each byte as unsigned
 * char because std::tolower requires it.
 */
#include "platform/core/text/AsciiText.hpp"

#include <algorithm>
#include <cctype>

bool AsciiText::EqualIgnoringCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}
