/*
 * Keeps the running loops as a chain, innermost first. While a quit is pending, a native loop that
 * returns asks the one around it to exit, until TakeQuit clears the flag.
 */
#include "platform/ui/toolkit/WEventLoop.hpp"

#include <wx/evtloop.h>

namespace {

WEventLoop* innermost = nullptr;
bool quitPending = false;
WInt quitCode = 0;

} // namespace

WEventLoop::WEventLoop() = default;

WEventLoop::~WEventLoop() = default;

void WEventLoop::Run()
{
    if (quitPending || _exitRequested)
        return;
    wxGUIEventLoop loop;
    _native = &loop;
    _outer = innermost;
    innermost = this;
    loop.Run();
    innermost = _outer;
    _native = nullptr;
    if (quitPending && innermost)
        innermost->Exit();
}

void WEventLoop::Exit()
{
    // Stays set, so an Exit that comes before Run makes that Run return at once.
    _exitRequested = true;
    if (_native && _native->IsRunning())
        _native->ScheduleExit();
}

void WEventLoop::ExitInnermost()
{
    if (innermost)
        innermost->Exit();
}

void WEventLoop::PostQuit(WInt exitCode)
{
    quitPending = true;
    quitCode = exitCode;
    ExitInnermost();
}

WBool WEventLoop::QuitPending()
{
    return quitPending;
}

WInt WEventLoop::TakeQuit()
{
    quitPending = false;
    return quitCode;
}
