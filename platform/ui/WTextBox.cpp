/*
 * Reads and writes the text of an edit control and turns its text events into ChangeEvent. While
 * no edit control is attached, the base class handles the text.
 */
#include "platform/ui/WTextBox.hpp"

#include "platform/ui/WNativeBinding.hpp"

#include <wx/textctrl.h>

namespace {

wxTextCtrl* EditOf(const WWindow& window)
{
    return dynamic_cast<wxTextCtrl*>(window.GetNative());
}

} // namespace

WString WTextBox::GetText() const
{
    const wxTextCtrl* edit = EditOf(*this);
    return edit ? WString(edit->GetValue().utf8_string()) : WWindow::GetText();
}

WBool WTextBox::SetText(const WString& text)
{
    wxTextCtrl* edit = EditOf(*this);
    if (!edit)
        return WWindow::SetText(text);
    // ChangeValue sends no wxEVT_TEXT, unlike SetValue, so the handler bound in Attached stays
    // quiet.
    edit->ChangeValue(wxString::FromUTF8(text.GetText()));
    return true;
}

void WTextBox::Attached()
{
    BindNative(*this, GetNative(), wxEVT_TEXT, [](WTextBox& box, wxCommandEvent&) { box.ProcessEvent(ChangeEvent); });
}
