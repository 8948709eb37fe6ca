#pragma once

#include <X11/Xlib.h>

// Finds a top-level window by its title for the end-to-end helpers, which act on the program
// from outside its process.
class XWindowSearch {
public:
    // Stops Xlib's default error handler from ending the process when a window goes away while
    // it is looked at (BadWindow).
    static void IgnoreVanishingWindows();
    // The window with exactly this title that is on the screen, waiting up to 10 s for it;
    // 0 when none comes. A window that exists but is not shown yet (the main window while the
    // start-up help runs) is not taken.
    static Window WaitForShown(Display* display, const char* title);
};
