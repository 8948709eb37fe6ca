#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/events/WEventData.hpp"

// What an EndLabelEditEvent carries: the edited item, the typed label and whether the edit was
// cancelled (Esc). The list applies the label after the handlers, unless the edit was cancelled
// or a handler returned true.
struct WListViewLabelEditData : WEventData {
    WInt index = -1;
    WString text;
    WBool cancelled = false;
};
