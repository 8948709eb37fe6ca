#include "platform/ui/WStatusBar.hpp"

#include "platform/ui/WForm.hpp"

#include <wx/frame.h>
#include <wx/statusbr.h>

WBool WStatusBar::Create(WWindow* parent, const WRect&, const WString& text, WULong, WULong, WInt id)
{
    const auto* form = dynamic_cast<const WForm*>(parent);
    wxFrame* const frame = form ? form->GetFrameNative() : nullptr;
    if (!frame || GetNative())
        return false;
    auto* bar = new wxStatusBar(frame, id == 0 ? wxID_ANY : id, wxSTB_DEFAULT_STYLE);
    bar->SetStatusText(wxString::FromUTF8(text.GetText()));
    AttachNative(bar);
    return true;
}
