#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <functional>
#include <vector>

// The X server's own pointer and keyboard, worked through the XTEST extension, so the toolkit
// sees exactly what a user's mouse and keys give it: drags with their grabs and drag protocol,
// popup menus with theirs. A gesture runs on a thread of its own, with pauses between its
// steps, while the calling thread dispatches; a drag or menu loop that the gesture opens runs
// inside that dispatching as it does for a user.
class XInput {
public:
    using Step = std::function<void(struct _XDisplay* display)>;

    // Screen position of a point in a window's client coordinates.
    static wxPoint OnScreen(wxWindow* window, const wxPoint& at);
    // The centre of a window, on the screen.
    static wxPoint CentreOf(wxWindow* window);

    static Step MoveTo(const wxPoint& at);
    static Step Press(unsigned button = 1);
    static Step Release(unsigned button = 1);
    // Presses and releases a key given by its X key symbol.
    static Step Key(unsigned long keySymbol);
    static Step Pause(int milliseconds);

    // A pointer drag: down at from, a few moves, then over to to and up there.
    static std::vector<Step> Drag(const wxPoint& from, const wxPoint& to);
    static std::vector<Step> Click(const wxPoint& at, unsigned button = 1);

    // Runs the steps in order and dispatches until they are done; false when the display could
    // not be opened or the steps took longer than the limit.
    static bool Run(const std::vector<Step>& steps, int milliseconds = 10000);
};
