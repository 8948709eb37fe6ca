/*
 * Turns the native click events of push buttons, check boxes and radio buttons into ClickEvent,
 * and handles automatic sizing.
 */
#include "platform/ui/controls/WButton.hpp"

#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

WBool WButton::SetState(WBool)
{
    return GetNative() != nullptr;
}

WBool WButton::SetAutoSize(WBool autoSize)
{
    if (!GetNative())
        return false;
    _autoSize = autoSize;
    if (autoSize)
        AutoSize();
    return true;
}

void WButton::AutoSize()
{
    wxWindow* const native = GetNative();
    native->SetSize(wxRect(native->GetPosition(), native->GetBestSize()));
}

void WButton::Attached()
{
    const auto click = [](WButton& button, wxCommandEvent&) { button.ProcessEvent(ClickEvent); };
    // The same handler serves all three kinds, as a native control sends only the event of its own
    // kind.
    BindNative(*this, GetNative(), wxEVT_BUTTON, click);
    BindNative(*this, GetNative(), wxEVT_CHECKBOX, click);
    BindNative(*this, GetNative(), wxEVT_RADIOBUTTON, click);
}

void WButton::Press()
{
    wxWindow* const native = GetNative();
    if (!native)
        return;
    // A made-up native event takes the same path as a real click, through the handler bound in
    // Attached.
    wxCommandEvent click(wxEVT_BUTTON, native->GetId());
    click.SetEventObject(native);
    native->ProcessWindowEvent(click);
}
