#pragma once

#include "platform/ui/windows/WWindow.hpp"

#include <wx/dnd.h>

#include <functional>
#include <memory>

// Takes drops of one format, only from this program's own drags (see DragPayload), and hands
// the dragged text to the window's object. Internal to platform/ui.
class FormatDropTarget : public wxDropTarget {
public:
    // Drops onto the window itself.
    FormatDropTarget(const WWindow& window, const WString& format);
    // Drops onto a container, handed to its child under the point that takes the format. GTK
    // looks for a drop site from the topmost widget under the pointer up through its parents,
    // so a sibling drawn over a window (a group box around it) would otherwise swallow them.
    static FormatDropTarget* ForChildrenOf(wxWindow* container, const WString& format);

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    using Destination = std::function<WWindow*(wxCoord x, wxCoord y)>;
    FormatDropTarget(Destination destination, const WString& format);

    Destination _destination;
    WString _format;
    wxCustomDataObject* _data;
};
