#pragma once

#include "platform/core/layout/PixelRect.hpp"
#include "platform/ui/windows/WWindow.hpp"

#include <vector>

// A status bar along the bottom of a form's client area, over whatever lies there; a form keeps
// the one handed to it (WForm::SetStatusBar).
class WStatusBar : public WWindow {
public:
    // Creates the bar on the form; the rectangle, text, styles and id are accepted for the
    // program's calls: the bar always lies along the bottom, with a sizing grip.
    WBool Create(WWindow* parent, const PixelRect& rectangle = PixelRect(), const WString& text = WString(),
                 WULong style = 0, WULong extendedStyle = 0, WInt id = 0);

    // Drawing styles of a part's text.
    static constexpr WUInt NoBorders = 0x100;
    static constexpr WUInt PopOut = 0x200;

    // A simple bar shows one empty field across its width; a multi-part bar shows its parts,
    // whose texts it keeps while it is simple.
    WBool SetSimple(WBool simple);
    // The parts' right edges in pixels from the bar's left; -1 for the last one reaches the
    // right end. At most 255 parts.
    WBool SetParts(WInt count, const WInt* rightEdges);
    WInt GetPartCount() const { return static_cast<WInt>(_parts.size()); }
    WBool SetText(WInt part, const WString& text, WUInt style = 0);
    WString GetText(WInt part) const;
    using WWindow::GetText;
    using WWindow::SetText;

private:
    struct Part {
        WInt rightEdge = -1;
        WString text;
        WUInt style = 0;
    };
    void ShowParts();

    std::vector<Part> _parts{Part{}};
    WBool _simple = false;
};
