#pragma once

#include "platform/core/WTypes.hpp"

// A closed range of integers, from start to end.
struct WRange {
    WRange(WLong rangeStart = 0, WLong rangeEnd = 0) : start(rangeStart), end(rangeEnd) {}

    WLong start;
    WLong end;
};
