#pragma once

#include "platform/core/WString.hpp"

#include <wx/dnd.h>

#include <functional>

// Takes drops of one format, only from this program's own drags (see DragPayload), and hands
// the dragged text to what takes it at the drop point. Internal to platform/ui.
class FormatDropTarget : public wxDropTarget {
public:
    // Takes the dragged text.
    using Receiver = std::function<void(const WString& text)>;
    // What takes a drop at a point of the target's window; empty where nothing there does.
    using Destination = std::function<Receiver(wxCoord x, wxCoord y)>;

    FormatDropTarget(Destination destination, const WString& format);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    Destination _destination;
    wxCustomDataObject* _data;
};
