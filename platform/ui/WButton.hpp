#pragma once

#include "platform/ui/WControl.hpp"

// A button of any kind: raises ClickEvent when it is pressed, checked or chosen.
class WButton : public WControl {
public:
    // Presses the button as a click does.
    void Press();

protected:
    void Attached() override;
};
