#pragma once

#include <wx/window.h>

#include <functional>

// Helpers of the GUI tests: dispatching, finding controls, and acting on real widgets through
// the toolkit's own signals (a click is the button's GTK "clicked", the close box GTK's close).
class GuiTest {
public:
    // Dispatches what is pending, including posted requests and queued native events.
    static void Pump();
    // Dispatches until the condition holds or the time runs out; returns the condition.
    static bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);
    // Dispatches whatever comes for the given time.
    static void PumpFor(int milliseconds);
    // Runs the action from the event loop, after what is queued now.
    static void Later(std::function<void()> action);

    static wxWindow* Control(wxWindow* root, int id);
    static wxWindow* ButtonLabelled(wxWindow* root, const wxString& label);

    // GTK's "clicked" on a push button, check box or radio button.
    static void Click(wxWindow* button);
    // What the window manager does when the user presses a window's close box.
    static void PressCloseBox(wxWindow* topLevel);
    // What another X client does with `xdotool windowclose`: destroys the window's X window, on a
    // connection of its own, without asking the program.
    static void DestroyFromOutside(wxWindow* topLevel);
    // Resizes a top-level window's client area and waits until its children see the new size.
    static bool ResizeClient(wxWindow* topLevel, wxWindow* client, int width, int height);
    // Whether GTK gives the keys of the window's top-level window to the window or to a widget
    // inside it. The toolkit learns of the focus only once the top-level is active.
    static bool HasKeyFocus(wxWindow* window);
};
