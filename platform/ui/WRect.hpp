#pragma once

#include "platform/core/WTypes.hpp"

// A rectangle in pixels.
struct WRect {
    WInt x = 0;
    WInt y = 0;
    WInt width = 0;
    WInt height = 0;
};
