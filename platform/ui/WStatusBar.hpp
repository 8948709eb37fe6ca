#pragma once

#include "platform/core/PixelRect.hpp"
#include "platform/ui/WWindow.hpp"

// A status bar along the bottom of a form's client area, over whatever lies there; a form keeps
// the one handed to it (WForm::SetStatusBar).
class WStatusBar : public WWindow {
public:
    // Creates the bar on the form; the rectangle, text, styles and id are accepted for the
    // program's calls: the bar always lies along the bottom, with a sizing grip.
    WBool Create(WWindow* parent, const PixelRect& rectangle = PixelRect(), const WString& text = WString(),
                 WULong style = 0, WULong extendedStyle = 0, WInt id = 0);
};
