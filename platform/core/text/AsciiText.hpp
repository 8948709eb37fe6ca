#pragma once

#include <string_view>

// Comparisons of keyword-like texts (script keywords, font attributes) where ASCII case does not count.
class AsciiText {
public:
    static bool EqualIgnoringCase(std::string_view left, std::string_view right);
};
