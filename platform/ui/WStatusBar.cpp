/*
 * Creates the toolkit status bar on a form's client window. It fails when the parent is not a form
 * with a client window, or when this object already has a bar.
 */
#include "platform/ui/WStatusBar.hpp"

#include "platform/ui/WForm.hpp"
#include "platform/ui/native/NativeWindow.hpp"

#include <wx/statusbr.h>

WBool WStatusBar::Create(WWindow* parent, const PixelRect&, const WString& text, WULong, WULong, WInt id)
{
    const auto* form = dynamic_cast<const WForm*>(parent);
    wxWindow* const client = form ? form->GetClientNative() : nullptr;
    if (!client || GetNative())
        return false;
    auto* bar = new wxStatusBar(client, id == 0 ? wxID_ANY : id, wxSTB_DEFAULT_STYLE);
    bar->SetStatusText(wxString::FromUTF8(text.GetText()));
    AttachNative(NativeHandle(bar));
    return true;
}
