#pragma once

#include "platform/ui/controls/WButton.hpp"

// A check box. In its ClickEvent, GetChecked already gives the state after the click.
class WCheckBox : public WButton {
public:
    WBool GetChecked() const;
    WBool SetChecked(WBool checked);
};
