#pragma once

#include "platform/ui/controls/WControl.hpp"

// A button of any kind: raises ClickEvent when it is pressed, checked or chosen.
class WButton : public WControl {
public:
    // Presses the button as a click does.
    void Press();

    // The pressed look of a push button; the toolkit draws it only while the button is held,
    // so the request changes nothing on screen.
    WBool SetState(WBool highlighted);

    // An auto-sized button takes the size its content needs, keeping its top-left corner.
    WBool SetAutoSize(WBool autoSize);
    WBool GetAutoSize() const { return _autoSize; }

protected:
    void Attached() override;
    // Sizes the button to its content; called while it is auto-sized.
    virtual void AutoSize();

private:
    WBool _autoSize = false;
};
