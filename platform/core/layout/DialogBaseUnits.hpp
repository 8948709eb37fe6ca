#pragma once

#include "platform/core/layout/PixelRect.hpp"
#include "platform/core/resources/DialogRect.hpp"

// A form font's dialog base units: one horizontal dialog unit is cx / 4 pixels, one vertical
// unit cy / 8 pixels. Conversions round to the nearest pixel, halves away from zero.
struct DialogBaseUnits {
    int cx = 0;
    int cy = 0;

    // From the font's metrics: the pixel width of the 52 letters "A".."Z" "a".."z" written
    // together, and the font's character height.
    static DialogBaseUnits FromFontMetrics(int alphabetWidth, int charHeight);

    int XToPixels(int x) const;
    int YToPixels(int y) const;
    PixelRect ToPixels(const DialogRect& rect) const;
};
