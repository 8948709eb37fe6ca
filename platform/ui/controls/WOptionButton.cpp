/*
 * Moves a choice between an integer field and a group of radio buttons, each bound to the same
 * field with its own value. GTK will not simply uncheck a group's checked button, so clearing it
 * checks a hidden extra member instead.
 */
#include "platform/ui/controls/WOptionButton.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtk/gtk.h>
#include <wx/radiobut.h>

namespace {

wxRadioButton* RadioOf(const WWindow& window)
{
    return dynamic_cast<wxRadioButton*>(window.GetNative());
}

// The hidden member of the radio's group, made on first need: GTK keeps one button of a group
// checked, so checking this one leaves the visible ones unchecked.
wxRadioButton* NoneOfGroup(wxRadioButton* radio)
{
    wxWindow* parent = radio->GetParent();
    for (GSList* member = gtk_radio_button_get_group(GTK_RADIO_BUTTON(radio->GetHandle())); member;
         member = member->next) {
        for (wxWindow* sibling : parent->GetChildren()) {
            // Matching the GTK handle to a hidden sibling finds the button made earlier, so a
            // group gets just one.
            if (sibling->GetHandle() == member->data && !sibling->IsShown())
                return static_cast<wxRadioButton*>(sibling);
        }
    }
    auto* none = new wxRadioButton(parent, wxID_ANY, wxString(), radio->GetPosition(), wxSize(0, 0), wxRB_SINGLE);
    none->Hide();
    gtk_radio_button_join_group(GTK_RADIO_BUTTON(none->GetHandle()), GTK_RADIO_BUTTON(radio->GetHandle()));
    return none;
}

} // namespace

void WOptionButton::BindData(WLong* field, WLong value)
{
    _field = field;
    _value = value;
}

WBool WOptionButton::GetChecked() const
{
    const wxRadioButton* radio = RadioOf(*this);
    return radio && radio->GetValue();
}

WBool WOptionButton::SetChecked(WBool checked)
{
    wxRadioButton* radio = RadioOf(*this);
    if (!radio)
        return false;
    // Unchecking an already unchecked button does nothing, so the group's current choice survives.
    if (checked)
        radio->SetValue(true);
    else if (radio->GetValue())
        NoneOfGroup(radio)->SetValue(true);
    return true;
}

void WOptionButton::DataToControl()
{
    // With values 1, 2 and 3, a field of 5 leaves the group unchecked.
    if (_field)
        SetChecked(*_field == _value);
}

void WOptionButton::ControlToData()
{
    // An unchecked button writes nothing, so with none checked the field keeps its old value.
    if (_field && GetChecked())
        *_field = _value;
}
