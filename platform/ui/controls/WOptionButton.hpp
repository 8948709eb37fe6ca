#pragma once

#include "platform/core/forms/WDataTransfer.hpp"
#include "platform/ui/controls/WButton.hpp"

// An option (radio) button. Bound to an integer field with a value of its own, it is checked
// when the field holds that value, and a checked button stores its value into the field.
// Unchecking the checked button of a group leaves the whole group unchecked.
class WOptionButton : public WButton, public WDataTransfer {
public:
    void BindData(WLong* field, WLong value);

    WBool GetChecked() const;
    WBool SetChecked(WBool checked);

    void DataToControl() override;
    void ControlToData() override;

private:
    WLong* _field = nullptr;
    WLong _value = 0;
};
