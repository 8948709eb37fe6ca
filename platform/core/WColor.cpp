/*
 * Turns a fixed colour number into its three channels by table lookup, for example 4 into 255,
 * 255, 0.
 */
#include "platform/core/WColor.hpp"

WColor::WColor(WInt fixedColor)
{
    // Must precede the lookup: it keeps the index within 0 to 7, and returning leaves the channels
    // at zero.
    if (fixedColor < Black || fixedColor > White)
        return;
    const unsigned index = static_cast<unsigned>(fixedColor);
    static constexpr unsigned char channels[8][3] = {
        {0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    _red = channels[index][0];
    _green = channels[index][1];
    _blue = channels[index][2];
}
