#pragma once

#include "platform/core/WTypes.hpp"

// What a help page gives one of its controls besides binding it: the member's name, its own
// font, its text colour and its picture. A null font keeps the page font.
struct HelpPageControl {
    const char* name;
    const char* font = nullptr;
    WInt color = noColor;
    WInt icon = 0;                      // icon resource, 0 for none
    WInt bitmap = 0;                    // bitmap resource, 0 for none
    const char* dataFile = nullptr;     // bitmap file in the program's data folder

    static constexpr WInt noColor = -1;
};
