#pragma once

#include "platform/ui/menus/WMenu.hpp"

class wxFrame;
class wxMenu;
class wxMenuBar;

// The toolkit's side of a menu. Internal to platform/ui.
struct WMenuNative {
    // Lets the frame's menu commands choose the menu's items; the bar to put on the frame, or
    // null when the menu has no bar or shows it already.
    static wxMenuBar* AttachTo(WMenu& menu, wxFrame* frame);
    // A pop-up's toolkit menu; null for a menu bar.
    static wxMenu* PopupOf(const WMenu& menu);
};
