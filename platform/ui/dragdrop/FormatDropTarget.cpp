/*
 * Asks the destination callback whether a point takes the drag, and on a drop decodes the bytes
 * and passes the text to the receiver found there.
 */
#include "platform/ui/dragdrop/FormatDropTarget.hpp"

#include "platform/core/dragdrop/DragPayload.hpp"

#include <string_view>

FormatDropTarget::FormatDropTarget(Destination destination, const WString& format)
    : _destination(std::move(destination)),
      _data(new wxCustomDataObject(wxDataFormat(wxString::FromUTF8(format.GetText()))))
{
    // The base class takes ownership of the data object; _data stays as a typed pointer for
    // reading it.
    SetDataObject(_data);
    SetDefaultAction(wxDragCopy);
}

wxDragResult FormatDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested)
{
    return _destination(x, y) ? suggested : wxDragNone;
}

wxDragResult FormatDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult suggested)
{
    // The receiver is looked up again for the drop point. GetData then fills _data, so it has to
    // succeed before the bytes are read.
    const Receiver receiver = _destination(x, y);
    if (!receiver || !GetData())
        return wxDragNone;
    const std::string_view bytes(static_cast<const char*>(_data->GetData()), _data->GetSize());
    const std::optional<std::string> text = DragPayload::Decode(bytes);
    if (!text)
        return wxDragNone;
    receiver(WString(*text));
    return suggested;
}
