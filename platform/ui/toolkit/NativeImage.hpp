#pragma once

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// The toolkit's image behind a WBitmap or WIcon. Internal to platform/ui (and the GUI tests).
class WNativeImage : public wxBitmap {
public:
    explicit WNativeImage(const wxBitmap& bitmap) : wxBitmap(bitmap) {}
};

// The toolkit's images of an icon resource at every size it has.
class WNativeIconBundle : public wxIconBundle {
public:
    explicit WNativeIconBundle(const wxIconBundle& bundle) : wxIconBundle(bundle) {}
};
