#include "platform/ui/controls/WCommandButton.hpp"

#include "platform/ui/forms/FormNative.hpp"

#include <wx/button.h>

namespace {

// Makes the button its form's button of a role (default or cancel), or stops it being that.
WBool AssignRole(WCommandButton& button, WBool on, WWindow* (WForm::*current)() const, void (WForm::*assign)(WWindow*))
{
    WForm* const form = FormOf(button.GetNative());
    if (!form)
        return false;
    if (on)
        (form->*assign)(&button);
    else if ((form->*current)() == &button)
        (form->*assign)(nullptr);
    return true;
}

} // namespace

WBool WCommandButton::SetDefault(WBool isDefault)
{
    if (auto* native = dynamic_cast<wxButton*>(GetNative()); native && isDefault)
        native->SetDefault();
    return AssignRole(*this, isDefault, &WForm::GetDefaultButton, &WForm::SetDefaultButton);
}

WBool WCommandButton::SetCancel(WBool isCancel)
{
    return AssignRole(*this, isCancel, &WForm::GetCancelButton, &WForm::SetCancelButton);
}
