#pragma once

#include "platform/core/forms/WDataTransfer.hpp"
#include "platform/ui/controls/WControl.hpp"

// An edit box. ChangeEvent comes from the user's edits only, never from SetText. A digits-only
// box keeps the digits of whatever the user types or pastes and drops the other characters.
class WTextBox : public WControl, public WDataTransfer {
public:
    WString GetText() const override;
    WBool SetText(const WString& text) override;

    // Binds the box to a text field: the form's transfers move the field into the box and the
    // box's text back into the field.
    void SetDataLink(WString* field) { _dataLink = field; }
    void DataToControl() override;
    void ControlToData() override;

protected:
    void Attached() override;

private:
    void UserEdited();
    void KeepDigitsOnly();

    WString* _dataLink = nullptr;
};
