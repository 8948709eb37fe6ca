/*
 * Reads and sets the native check box; with none attached, both calls give false. SetValue sends
 * no native event, so SetChecked raises no ClickEvent.
 */
#include "platform/ui/controls/WCheckBox.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/checkbox.h>

namespace {

wxCheckBox* CheckBoxOf(const WWindow& window)
{
    return dynamic_cast<wxCheckBox*>(window.GetNative());
}

} // namespace

WBool WCheckBox::GetChecked() const
{
    const wxCheckBox* box = CheckBoxOf(*this);
    return box && box->GetValue();
}

WBool WCheckBox::SetChecked(WBool checked)
{
    wxCheckBox* box = CheckBoxOf(*this);
    if (!box)
        return false;
    box->SetValue(checked);
    return true;
}
