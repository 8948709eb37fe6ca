#pragma once

#include "SixteenColourBitmap.hpp"

#include <wx/gdicmn.h>

// The standard arrow pointer, which a screen grab never holds, drawn into a picture.
class PointerArrow {
public:
    // Draws the arrow with its tip at the point (picture coordinates); what falls outside is cut.
    static void Draw(SixteenColourBitmap::Rgb& picture, const wxPoint& tip);
};
