#pragma once

#include "platform/core/WEventData.hpp"
#include "platform/core/WString.hpp"

// What a DragDropEvent carries: the drag's format and the dragged text. When no handler returns
// true, the target's text becomes that text (unless the target is disabled).
struct WDragDropEventData : WEventData {
    WString format;
    WString text;
};
