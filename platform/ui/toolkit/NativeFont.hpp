#pragma once

#include <wx/font.h>

// The toolkit's font for a WFont. Internal to platform/ui (and the GUI tests).
class WNativeFont : public wxFont {
public:
    explicit WNativeFont(const wxFont& font) : wxFont(font) {}
};
