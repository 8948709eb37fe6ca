#pragma once

#include "platform/core/events/WApplicationEventData.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/application/WMessage.hpp"

// The application of an executable: runs StartEvent, RunEvent unless the start aborted, and
// always EndEvent, and hands back the exit code the handlers leave in the event data.
class WExeApplication : public WApplication {
public:
    WExeApplication() = default;

    // The command line and the show state are accepted and not used. Returns -1 without raising
    // any event when the toolkit cannot start (no display).
    WInt Execute(WModuleHandle instance, WModuleHandle previousInstance, const char* commandLine, WInt showState);

    // Dispatches messages until the quit message; returns the last message retrieved (the quit
    // message with its exit code in wParam).
    WMessage MessageLoop();
};
