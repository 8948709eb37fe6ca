#pragma once

#include "SixteenColourBitmap.hpp"

#include <wx/gdicmn.h>

// The part of the screen a help picture is cut from: what its page talks about, widened to the
// picture's proportions (at one screen pixel a picture pixel when it fits) and kept inside the
// window it belongs to.
class PictureFrame {
public:
    static wxRect Around(const wxRect& subject, const wxSize& picture, const wxRect& within);
    // A window grabbed alone, widened on two opposite sides to the picture's proportions with
    // the colour of its own top-left pixel, its background.
    static SixteenColourBitmap::Rgb Padded(const SixteenColourBitmap::Rgb& shot, const wxSize& picture);
};
