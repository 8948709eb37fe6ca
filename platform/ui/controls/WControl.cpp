/*
 * Binds control objects to the native children that the form's template made, and moves them when
 * the form is resized.
 */
#include "platform/ui/controls/WControl.hpp"

#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/window.h>

WBool WControl::LoadWindow(WWindow* parent, const WResourceID& id, WModuleHandle)
{
    wxWindow* const client = parent ? parent->GetClientNative() : nullptr;
    if (!client || !id.IsNumber())
        return false;
    for (wxWindow* child : client->GetChildren()) {
        // Only direct children without an object yet are taken, so controls sharing an id are
        // claimed one after another.
        if (child->GetId() != id.Number() || WindowOf(child))
            continue;
        // The old control is let go only once a new one is found; a failed load keeps it.
        DetachNative();
        AttachNative(NativeHandle(child));
        Attached();
        return true;
    }
    return false;
}

WBool WControl::SetToolTip(const WString& text)
{
    wxWindow* const native = GetNative();
    if (!native)
        return false;
    native->SetToolTip(wxString::FromUTF8(text.GetText()));
    return true;
}

void WControl::SetResizeFactors(WInt xMove, WInt yMove, WInt widthGrow, WInt heightGrow)
{
    _resize = ResizeRule(ResizeFactors{xMove, yMove, widthGrow, heightGrow});
}

void WControl::FormResized(int dx, int dy)
{
    wxWindow* const native = GetNative();
    if (!native || !_resize.IsActive())
        return;
    const wxRect before = native->GetRect();
    const PixelRect after = _resize.Apply(PixelRect{before.x, before.y, before.width, before.height}, dx, dy);
    // Without this flag, a computed coordinate of -1 would mean "leave unchanged" instead of a
    // real position.
    native->SetSize(after.x, after.y, after.width, after.height, wxSIZE_ALLOW_MINUS_ONE);
}
