#pragma once

#include "platform/ui/WControl.hpp"

// An edit box. ChangeEvent comes from the user's edits only, never from SetText.
class WTextBox : public WControl {
public:
    WString GetText() const override;
    WBool SetText(const WString& text) override;

protected:
    void Attached() override;
};
