#pragma once

#include <functional>

class wxWindow;

// The one way in to modal windows (forms, message boxes, wizard sheets) for tests: once such a
// window is up and its loop runs, the installed action is called with its native window. The
// program never installs it.
class WModalHook {
public:
    using Action = std::function<void(wxWindow* modalWindow)>;

    static void Install(Action action);
    static void Remove();

    // Called by the modal runs of the platform.
    static void WindowUp(wxWindow* modalWindow);
};
