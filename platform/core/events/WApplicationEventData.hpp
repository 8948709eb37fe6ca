#pragma once

#include "platform/core/events/WEventData.hpp"

// The record the application runner hands to StartEvent, RunEvent and EndEvent, one for the run.
struct WApplicationEventData : WEventData {
    WBool abort = false;
    WInt exitCode = 0;
};
