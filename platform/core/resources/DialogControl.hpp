#pragma once

#include "platform/core/resources/DialogRect.hpp"
#include <cstdint>
#include <string>

// One CONTROL line of a dialog template; the rectangle is in dialog units.
struct DialogControl {
    std::string text;
    bool textIsResourceId = false; // the text was a number: the id of an image resource
    int id = 0;
    std::string windowClass;
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    DialogRect rect;
};
