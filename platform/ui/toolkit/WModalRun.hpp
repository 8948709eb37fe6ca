#pragma once

#include "platform/ui/toolkit/WEventLoop.hpp"

#include <memory>

class wxTopLevelWindow;

// Runs a top-level window modally: every other top-level window is disabled, the window is
// shown, the modal hook is told once the loop runs, and Run returns when End is called (or the
// quit message arrives). Internal to platform/ui.
class WModalRun {
public:
    explicit WModalRun(wxTopLevelWindow* window);
    ~WModalRun();
    WModalRun(const WModalRun&) = delete;
    WModalRun& operator=(const WModalRun&) = delete;

    void Run();
    void End();
    bool Ended() const { return _ended; }

private:
    wxTopLevelWindow* _window;
    WEventLoop _loop;
    bool _ended = false;
    std::shared_ptr<bool> _running;
};
