/*
 * Links a native wxTextCtrl to the form's text and data-link interface. A user's edit arrives as
 * wxEVT_TEXT and passes the digit filter before ChangeEvent is raised, so handlers read the
 * filtered text. Text is written with ChangeValue, which sends no wxEVT_TEXT, so neither SetText
 * nor the filter leads back into UserEdited.
 */
#include "platform/ui/controls/WTextBox.hpp"

#include "platform/core/controls/DigitFilter.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

wxTextCtrl* EditOf(const WWindow& window)
{
    return dynamic_cast<wxTextCtrl*>(window.GetNative());
}

bool TakesDigitsOnly(wxTextCtrl& edit)
{
    const auto* validator = dynamic_cast<const wxTextValidator*>(edit.GetValidator());
    return validator && validator->HasFlag(wxFILTER_DIGITS);
}

} // namespace

WString WTextBox::GetText() const
{
    const wxTextCtrl* edit = EditOf(*this);
    // Without a native edit box the base class holds the text; SetText falls back in the same way.
    return edit ? WString(edit->GetValue().utf8_string()) : WWindow::GetText();
}

WBool WTextBox::SetText(const WString& text)
{
    wxTextCtrl* edit = EditOf(*this);
    if (!edit)
        return WWindow::SetText(text);
    edit->ChangeValue(wxString::FromUTF8(text.GetText()));
    return true;
}

void WTextBox::DataToControl()
{
    if (_dataLink)
        SetText(*_dataLink);
}

void WTextBox::ControlToData()
{
    if (_dataLink)
        *_dataLink = GetText();
}

void WTextBox::Attached()
{
    BindNative(*this, GetNative(), wxEVT_TEXT, [](WTextBox& box, wxCommandEvent&) { box.UserEdited(); });
}

void WTextBox::UserEdited()
{
    KeepDigitsOnly();
    ProcessEvent(ChangeEvent);
}

void WTextBox::KeepDigitsOnly()
{
    wxTextCtrl* edit = EditOf(*this);
    if (!edit || !TakesDigitsOnly(*edit))
        return;
    const std::wstring text = edit->GetValue().ToStdWstring();
    if (DigitFilter::IsDigitsOnly(text))
        return;
    const DigitFilter::Result kept = DigitFilter::KeepDigits(text, static_cast<std::size_t>(edit->GetInsertionPoint()));
    // Replacing the text can move the insertion point, so the caret is set afterwards, at the
    // index the filter returned for the shortened text.
    edit->ChangeValue(kept.text);
    edit->SetInsertionPoint(static_cast<long>(kept.caret));
}
