#pragma once

#include "platform/ui/WWindow.hpp"

#include <wx/dnd.h>

#include <memory>

// Takes drops of one format onto a window, only from this program's own drags (see
// DragPayload), and hands the dragged text to the window's object. Internal to platform/ui.
class FormatDropTarget : public wxDropTarget {
public:
    FormatDropTarget(const WWindow& window, const WString& format);

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult suggested) override;

private:
    std::shared_ptr<WWindow*> _window;
    WString _format;
    wxCustomDataObject* _data;
};
