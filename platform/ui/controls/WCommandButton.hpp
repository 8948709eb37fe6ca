#pragma once

#include "platform/ui/controls/WButton.hpp"

// A push button. The default button is pressed by Enter in its form, the cancel button by Esc.
class WCommandButton : public WButton {
public:
    WBool SetDefault(WBool isDefault);
    WBool SetCancel(WBool isCancel);
    // The pushed look that a Windows program can give a button; GTK draws a button pushed only
    // while the user presses it, so the button keeps its own look.
    void SetState(WBool) {}
};
