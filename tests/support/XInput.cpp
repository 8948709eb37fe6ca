#include "XInput.hpp"

#include "GuiTest.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Pause after each step, so the toolkit sees the events one after the other, as from a hand.
constexpr int stepPause = 40;
constexpr int dragMoves = 8;

} // namespace

wxPoint XInput::OnScreen(wxWindow* window, const wxPoint& at)
{
    return window->ClientToScreen(at);
}

wxPoint XInput::CentreOf(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    return OnScreen(window, wxPoint(size.x / 2, size.y / 2));
}

XInput::Step XInput::MoveTo(const wxPoint& at)
{
    return [at](Display* display) { XTestFakeMotionEvent(display, -1, at.x, at.y, CurrentTime); };
}

XInput::Step XInput::Press(unsigned button)
{
    return [button](Display* display) { XTestFakeButtonEvent(display, button, True, CurrentTime); };
}

XInput::Step XInput::Release(unsigned button)
{
    return [button](Display* display) { XTestFakeButtonEvent(display, button, False, CurrentTime); };
}

XInput::Step XInput::Key(unsigned long keySymbol)
{
    return [keySymbol](Display* display) {
        const KeyCode code = XKeysymToKeycode(display, keySymbol);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    };
}

XInput::Step XInput::Pause(int milliseconds)
{
    return [milliseconds](Display*) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
}

std::vector<XInput::Step> XInput::Drag(const wxPoint& from, const wxPoint& to)
{
    std::vector<Step> steps = {MoveTo(from), Press()};
    for (int i = 1; i <= dragMoves; ++i)
        steps.push_back(MoveTo(from + wxPoint((to.x - from.x) * i / dragMoves, (to.y - from.y) * i / dragMoves)));
    steps.push_back(Pause(200));
    steps.push_back(MoveTo(to + wxPoint(1, 0)));
    steps.push_back(MoveTo(to));
    steps.push_back(Pause(200));
    steps.push_back(Release());
    return steps;
}

std::vector<XInput::Step> XInput::Click(const wxPoint& at, unsigned button)
{
    return {MoveTo(at), Press(button), Release(button)};
}

bool XInput::Run(const std::vector<Step>& steps, int milliseconds)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    std::atomic<bool> done = false;
    std::thread hand([&] {
        for (const Step& step : steps) {
            step(display);
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(stepPause));
        }
        XSync(display, False);
        done = true;
    });
    const bool finished = GuiTest::WaitUntil([&] { return done.load(); }, milliseconds);
    hand.join();
    XCloseDisplay(display);
    // What the last steps caused is dispatched too.
    GuiTest::PumpFor(2 * stepPause);
    return finished;
}
