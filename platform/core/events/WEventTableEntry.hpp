#pragma once

#include "platform/core/events/WEventHandler.hpp"

// One line of a static handler table; a table ends with { NullEvent, nullptr, nullptr, 0 }.
// A null target means the table's default target, or else the source itself.
struct WEventTableEntry {
    WEventID event;
    WEventHandler handler;
    WObject* target;
    WULong userData;
};
