#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/events/WEventData.hpp"

// What a DragDropEvent carries: the drag's format and the dragged text. When no handler returns
// true, the target's text becomes that text (unless the target is disabled).
struct WDragDropEventData : WEventData {
    WString format;
    WString text;
};
