#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/core/events/WEventID.hpp"

// What every handler receives besides its source. Events that carry more derive from it.
struct WEventData {
    virtual ~WEventData() = default;

    WEventID event = NullEvent;
    // The user data word of the connection whose handler is running.
    WULong userData = 0;
};
