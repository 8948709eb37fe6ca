/*
 * Makes the button its form's default or cancel button by registering it with the form found from
 * its toolkit window. Without a form both calls return false.
 */
#include "platform/ui/WCommandButton.hpp"

#include "platform/ui/WForm.hpp"

#include <wx/button.h>

WBool WCommandButton::SetDefault(WBool isDefault)
{
    WForm* const form = WForm::FormOf(GetNative());
    if (!form)
        return false;
    // Clearing acts only when this button holds the role, so another button's stays.
    if (isDefault)
        form->SetDefaultButton(this);
    else if (form->GetDefaultButton() == this)
        form->SetDefaultButton(nullptr);
    if (auto* button = dynamic_cast<wxButton*>(GetNative()); button && isDefault)
        button->SetDefault();
    return true;
}

WBool WCommandButton::SetCancel(WBool isCancel)
{
    WForm* const form = WForm::FormOf(GetNative());
    if (!form)
        return false;
    if (isCancel)
        form->SetCancelButton(this);
    else if (form->GetCancelButton() == this)
        form->SetCancelButton(nullptr);
    return true;
}
