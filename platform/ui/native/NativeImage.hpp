#pragma once

#include <wx/bitmap.h>

// The toolkit's image behind a WBitmap or WIcon. Internal to platform/ui (and the GUI tests).
class WNativeImage : public wxBitmap {
public:
    explicit WNativeImage(const wxBitmap& bitmap) : wxBitmap(bitmap) {}
};
