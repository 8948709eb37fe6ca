#include "platform/ui/dragdrop/FormatDropTarget.hpp"

#include "platform/core/dragdrop/DragPayload.hpp"
#include "platform/ui/native/NativeWindow.hpp"

#include <wx/window.h>

#include <string_view>

FormatDropTarget::FormatDropTarget(const WWindow& window, const WString& format)
    : FormatDropTarget([link = window.NativeLink()](wxCoord, wxCoord) { return *link; }, format)
{
}

FormatDropTarget* FormatDropTarget::ForChildrenOf(wxWindow* container, const WString& format)
{
    return new FormatDropTarget(
        [container, format](wxCoord x, wxCoord y) -> WWindow* {
            for (wxWindow* child : container->GetChildren()) {
                WWindow* const window = WindowOf(child);
                if (window && child->IsShown() && child->GetRect().Contains(x, y) && window->GetDropFormat() == format)
                    return window;
            }
            return nullptr;
        },
        format);
}

FormatDropTarget::FormatDropTarget(Destination destination, const WString& format)
    : _destination(std::move(destination)), _format(format),
      _data(new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format.GetText()))))
{
    SetDataObject(_data);
    SetDefaultAction(wxDragCopy);
}

wxDragResult FormatDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return _destination(x, y) ? suggested : wxDragNone;
}

wxDragResult FormatDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    WWindow* const window = _destination(x, y);
    if (!window || !GetData())
        return wxDragNone;
    const std::string_view bytes(static_cast<const char*>(_data->GetData()), _data->GetSize());
    const std::optional<std::string> text = DragPayload::Decode(bytes);
    if (!text)
        return wxDragNone;
    window->Dropped(_format, WString(*text));
    return suggested;
}
