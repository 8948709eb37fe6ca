#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// Input made by the X server itself (the XTest extension), as a real mouse and keyboard make it:
// the toolkit's pointer grabs, drags and open menus see exactly what a user does. The steps play
// on a thread of their own, a pause after each, so that the GUI thread may sit in a nested loop
// (a drag, an open menu) while they come.
class XInput {
public:
    XInput() = default;
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // The point of a window, in its client coordinates, on the screen.
    static wxPoint OnScreen(const wxWindow* window, const wxPoint& at);

    XInput& MoveTo(const wxPoint& screen);
    // Moves in small steps from the last point to the next, as a hand does.
    XInput& GlideTo(const wxPoint& screen);
    XInput& Press(unsigned button = 1);
    XInput& Release(unsigned button = 1);
    // Presses and releases a key (an X key symbol), with the modifier keys held around it.
    XInput& Key(unsigned long keySymbol, std::vector<unsigned long> modifierSymbols = {});
    // Holds a key down (a modifier, for clicks with it) and lets it go.
    XInput& KeyDown(unsigned long keySymbol);
    XInput& KeyUp(unsigned long keySymbol);
    XInput& Pause(int milliseconds);
    // Waits until the condition holds (at most a few seconds). It runs on the player's thread, so
    // it may only read what the GUI thread publishes safely (an atomic flag).
    XInput& WaitFor(std::function<bool()> condition);

    // Plays the steps and dispatches until they have played; false when that took too long.
    bool Play(int milliseconds = 15000);

private:
    using Step = std::function<void(void* display)>;
    XInput& Add(Step step, int pause);

    std::vector<Step> _steps;
    wxPoint _last;
    std::thread _player;
    std::atomic<bool> _done{false};
};
