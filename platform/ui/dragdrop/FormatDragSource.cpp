/*
 * Encodes the text with DragPayload and offers it under the given format in a copy-only drag; Run
 * returns when the drag is over.
 */
#include "platform/ui/dragdrop/FormatDragSource.hpp"

#include "platform/core/dragdrop/DragPayload.hpp"
#include <wx/window.h>

#include <wx/dnd.h>

void FormatDragSource::Run(wxWindow* from, const WString& format, const WString& text)
{
    const std::string bytes = DragPayload::Encode(text.GetText());
    wxCustomDataObject data(wxDataFormat(wxString::FromUTF8(format.GetText())));
    data.SetData(bytes.size(), bytes.data());
    wxDropSource source(data, from);
    source.DoDragDrop(wxDrag_CopyOnly);
}
