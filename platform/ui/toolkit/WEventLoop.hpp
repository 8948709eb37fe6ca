#pragma once

#include "platform/core/WTypes.hpp"

class wxGUIEventLoop;

// One level of message dispatch: the application's message loop or a modal window's loop.
// Loops nest; the quit message ends the innermost one, and each loop that ends because of it
// ends the loop around it, so nothing is dispatched after the quit message.
// Internal to platform/ui.
class WEventLoop {
public:
    WEventLoop();
    ~WEventLoop();
    WEventLoop(const WEventLoop&) = delete;
    WEventLoop& operator=(const WEventLoop&) = delete;

    // Dispatches until Exit or the quit message; returns at once when a quit message is pending.
    void Run();
    void Exit();

    // Posts the quit message with its exit code; on the user-interface thread only.
    static void PostQuit(WInt exitCode);
    static WBool QuitPending();
    // Retrieves the pending quit message: its code, and no quit pending any more.
    static WInt TakeQuit();

private:
    static void ExitInnermost();

    wxGUIEventLoop* _native = nullptr;
    WEventLoop* _outer = nullptr;
    WBool _exitRequested = false;
};
