/*
 * Accepts a drop by copying the toolkit's data, decoding it with DragPayload and passing the text
 * to the window's Dropped. Text that does not decode is refused.
 */
#include "platform/ui/FormatDropTarget.hpp"

#include "platform/ui/native/NativeWindow.hpp"
#include "platform/core/DragPayload.hpp"

#include <string_view>

FormatDropTarget::FormatDropTarget(const WWindow& window, const WString& format)
    : _window(window.NativeLink()), _format(format),
      _data(new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format.GetText()))))
{
    // The base class owns the data object from here; _data only borrows it.
    SetDataObject(_data);
    SetDefaultAction(wxDragCopy);
}

wxDragResult FormatDropTarget::OnData(wxCoord, wxCoord, wxDragResult suggested)
{
    WWindow* const window = *_window;
    // GetData fills _data, so it must come before the bytes are read.
    if (!window || !GetData())
        return wxDragNone;
    const std::string_view bytes(static_cast<const char*>(_data->GetData()), _data->GetSize());
    const std::optional<std::string> text = DragPayload::Decode(bytes);
    if (!text)
        return wxDragNone;
    window->Dropped(_format, WString(*text));
    return suggested;
}
