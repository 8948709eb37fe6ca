/*
 * Runs the program from toolkit start to exit code by raising the application events in order, and
 * offers the message loop that handlers can run meanwhile. One event data object passes through
 * all the events, so each handler sees what earlier ones left.
 */
#include "platform/ui/application/WExeApplication.hpp"

#include "platform/ui/toolkit/WEventLoop.hpp"
#include "platform/ui/toolkit/WToolkit.hpp"

#include <cstdio>

WInt WExeApplication::Execute(WModuleHandle instance, WModuleHandle, const char*, WInt)
{
    SetModule(instance);
    SetThread(std::this_thread::get_id());
    const bool toolkitWasRunning = WToolkit::Running();
    if (!WToolkit::Start()) {
        std::fputs("zelkora: cannot open the display: Zelkora needs an X display; set DISPLAY, "
                   "or run it on a virtual one with: xvfb-run -a zelkora\n",
                   stderr);
        return -1;
    }
    WApplicationEventData data;
    ProcessEvent(StartEvent, &data);
    if (!data.abort)
        ProcessEvent(RunEvent, &data);
    ProcessEvent(EndEvent, &data);
    // Stops the toolkit only if this call started it.
    if (!toolkitWasRunning)
        WToolkit::Stop();
    return data.exitCode;
}

WMessage WExeApplication::MessageLoop()
{
    WEventLoop loop;
    loop.Run();
    WMessage last;
    // A loop that ended without a quit returns an empty message with msg 0.
    if (WEventLoop::QuitPending()) {
        last.msg = WMessage::Quit;
        last.wParam = static_cast<WULong>(WEventLoop::TakeQuit());
    }
    return last;
}
