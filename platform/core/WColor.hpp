#pragma once

#include "platform/core/WTypes.hpp"

// A colour. The fixed colour numbers are 0 black, 1 red, 2 green, 3 blue, 4 yellow, 5 magenta,
// 6 cyan and 7 white, each at full strength; any other number gives black.
class WColor {
public:
    enum FixedColor : WInt { Black, Red, Green, Blue, Yellow, Magenta, Cyan, White };

    explicit WColor(WInt fixedColor);
    WColor(unsigned char red, unsigned char green, unsigned char blue) : _red(red), _green(green), _blue(blue) {}

    unsigned char GetRed() const { return _red; }
    unsigned char GetGreen() const { return _green; }
    unsigned char GetBlue() const { return _blue; }

private:
    unsigned char _red = 0;
    unsigned char _green = 0;
    unsigned char _blue = 0;
};
