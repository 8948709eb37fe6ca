#pragma once

#include "platform/ui/WControl.hpp"

// A button of any kind: raises ClickEvent when it is pressed, checked or chosen.
class WButton : public WControl {
protected:
    void Attached() override;
};
