/*
 * Builds a list of input steps and plays it through the XTest extension. The chained calls send
 * nothing themselves: they go through Add, which wraps an action and its pause into one closure
 * and stores it. Play then runs the closures in order on a second thread, over an X connection
 * opened for that run, while the calling thread waits in GuiTest::WaitUntil. The two threads meet
 * in the atomic _done and in the join at the end.
 */
#include "XInput.hpp"

#include "GuiTest.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>

namespace {

// Long enough for the toolkit to take in one step before the next comes, also under the sanitizers.
constexpr int stepPause = 60;
constexpr int glideSteps = 8;

Display* DisplayOf(void* display)
{
    return static_cast<Display*>(display);
}

void SendKey(Display* display, unsigned long symbol, bool down)
{
    // The last argument of the XTest calls is a delay in milliseconds. CurrentTime is 0, so the
    // event goes out without one.
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
}

} // namespace

XInput::~XInput()
{
    // Destroying a thread that is still joinable ends the process. Play joins on its normal way
    // out, so this matters when it was left by an exception.
    if (_player.joinable())
        _player.join();
}

wxPoint XInput::OnScreen(const wxWindow* window, const wxPoint& at)
{
    return window->ClientToScreen(at);
}

XInput& XInput::Add(Step step, int pause)
{
    // The pause is part of the stored step, so it passes on the playing thread and not while the
    // steps are being queued.
    _steps.push_back([step = std::move(step), pause](void* display) {
        // Pause queues an empty action, and calling an empty std::function would throw.
        if (step)
            step(display);
        // Xlib buffers requests. Without the flush the event could stay in the buffer during the
        // sleep and arrive together with later ones.
        XFlush(DisplayOf(display));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    });
    return *this;
}

XInput& XInput::MoveTo(const wxPoint& screen)
{
    // The last point is noted when the step is queued, not when it plays, so that a GlideTo later
    // in the chain knows where it will start.
    _last = screen;
    return Add(
        [screen](void* display) { XTestFakeMotionEvent(DisplayOf(display), -1, screen.x, screen.y, CurrentTime); },
        stepPause);
}

XInput& XInput::GlideTo(const wxPoint& screen)
{
    // A copy, because each MoveTo below changes _last. Without a MoveTo before it the glide starts
    // at (0, 0).
    const wxPoint from = _last;
    // Multiplying before dividing keeps the rounding from adding up: a glide of 100 pixels passes
    // 12, 25, 37 and so on, and step 8 lands exactly on 100.
    for (int step = 1; step <= glideSteps; ++step)
        MoveTo(from + wxPoint((screen.x - from.x) * step / glideSteps, (screen.y - from.y) * step / glideSteps));
    return *this;
}

XInput& XInput::Press(unsigned button)
{
    return Add([button](void* display) { XTestFakeButtonEvent(DisplayOf(display), button, True, CurrentTime); },
               stepPause);
}

XInput& XInput::Release(unsigned button)
{
    return Add([button](void* display) { XTestFakeButtonEvent(DisplayOf(display), button, False, CurrentTime); },
               stepPause);
}

XInput& XInput::Key(unsigned long keySymbol, std::vector<unsigned long> modifierSymbols)
{
    return Add(
        [keySymbol, modifiers = std::move(modifierSymbols)](void* display) {
            Display* const x = DisplayOf(display);
            for (unsigned long modifier : modifiers)
                SendKey(x, modifier, true);
            SendKey(x, keySymbol, true);
            SendKey(x, keySymbol, false);
            // Modifiers go up in the reverse of the order they went down, so Ctrl, Shift, X ends
            // with X, Shift, Ctrl. The whole chord is one step with one pause after it.
            for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
                SendKey(x, *modifier, false);
        },
        stepPause);
}

XInput& XInput::KeyDown(unsigned long keySymbol)
{
    return Add([keySymbol](void* display) { SendKey(DisplayOf(display), keySymbol, true); }, stepPause);
}

XInput& XInput::KeyUp(unsigned long keySymbol)
{
    return Add([keySymbol](void* display) { SendKey(DisplayOf(display), keySymbol, false); }, stepPause);
}

XInput& XInput::Pause(int milliseconds)
{
    return Add(nullptr, milliseconds);
}

XInput& XInput::WaitFor(std::function<bool()> condition)
{
    return Add(
        [condition = std::move(condition)](void*) {
            // The time starts when the step is played. When it runs out, the remaining steps still
            // play, so a condition that never holds shows in what the test checks afterwards.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!condition() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        stepPause);
}

bool XInput::Play(int milliseconds)
{
    _done = false;
    // The thread walks _steps without a lock, so no step may be added before the join below.
    _player = std::thread([this] {
        if (Display* display = XOpenDisplay(nullptr)) {
            for (const Step& step : _steps)
                step(display);
            XCloseDisplay(display);
        }
        _done = true;
    });
    const bool played = GuiTest::WaitUntil([this] { return _done.load(); }, milliseconds);
    // After a timeout too, this blocks until the last step is through; no input can come once Play
    // has returned.
    _player.join();
    GuiTest::Pump();
    return played;
}
