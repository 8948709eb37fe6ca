#pragma once

#include "SixteenColourBitmap.hpp"

#include <wx/gdicmn.h>

// What the X server shows, read over a connection of its own, so that it may be called from
// any thread, also while the toolkit's thread sits in a drag or an open menu.
class ScreenGrab {
public:
    // The pixels of a screen rectangle.
    static SixteenColourBitmap::Rgb Take(const wxRect& area);
    // The screen rectangle of the topmost mapped override-redirect window (an open menu or
    // drop-down list); empty when there is none.
    static wxRect TopmostPopup();
};
