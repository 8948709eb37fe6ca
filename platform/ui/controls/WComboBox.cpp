/*
 * Keeps the items and the choice in the native wxChoice alone, converting text to and from UTF-8.
 * While none is attached, reads give empty results and changes report failure.
 */
#include "platform/ui/controls/WComboBox.hpp"

#include "platform/ui/windows/NativeWindow.hpp"
#include <wx/choice.h>

namespace {

wxChoice* ChoiceOf(const WWindow& window)
{
    return dynamic_cast<wxChoice*>(window.GetNative());
}

} // namespace

WInt WComboBox::AddString(const WString& text, WInt index, WULong, WBool)
{
    wxChoice* choice = ChoiceOf(*this);
    if (!choice)
        return -1;
    const unsigned count = choice->GetCount();
    // An index below zero or past the end appends: with 3 items, both -1 and 7 become 3.
    const unsigned at = index < 0 || static_cast<unsigned>(index) > count ? count : static_cast<unsigned>(index);
    return choice->Insert(wxString::FromUTF8(text.GetText()), at);
}

WString WComboBox::GetString(WInt index) const
{
    const wxChoice* choice = ChoiceOf(*this);
    if (!choice || index < 0 || static_cast<unsigned>(index) >= choice->GetCount())
        return WString();
    return WString(choice->GetString(static_cast<unsigned>(index)).utf8_string());
}

WInt WComboBox::GetCount() const
{
    const wxChoice* choice = ChoiceOf(*this);
    return choice ? static_cast<WInt>(choice->GetCount()) : 0;
}

WString WComboBox::GetText() const
{
    const wxChoice* choice = ChoiceOf(*this);
    return choice ? WString(choice->GetStringSelection().utf8_string()) : WString();
}

WBool WComboBox::SetText(const WString& text)
{
    wxChoice* choice = ChoiceOf(*this);
    if (!choice)
        return false;
    // Empty text clears the choice before any search, so an item whose own text is empty cannot be
    // chosen this way.
    if (text.IsEmpty()) {
        choice->SetSelection(wxNOT_FOUND);
        return true;
    }
    // The search respects case, and of several equal items the first is chosen.
    const int found = choice->FindString(wxString::FromUTF8(text.GetText()), true);
    if (found == wxNOT_FOUND)
        return false;
    choice->SetSelection(found);
    return true;
}

WBool WComboBox::SetHeight(WInt height, WBool)
{
    // Only reports whether the request is acceptable; no size is changed.
    return ChoiceOf(*this) && height >= 0;
}
