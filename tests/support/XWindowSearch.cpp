/*
 * Walks the tree of X windows from the root, depth first, until it meets a viewable window with
 * the wanted title. WaitForShown repeats the walk, since the window may appear at some later time.
 * Windows can vanish between two requests of a walk, so a caller should install the error handler
 * first.
 */
#include "XWindowSearch.hpp"

#include <X11/Xutil.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes{};
    // IsViewable also requires that the ancestors are mapped, so a mapped window inside a hidden
    // one does not count.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window FindNamed(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        // A window with the right title that is not viewable does not end the search: its children
        // are looked at next.
        if (match && IsOnScreen(display, window))
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // A hit ends the loop but not the function, so that the list of children is still freed.
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindNamed(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

int IgnoreError(Display*, XErrorEvent*)
{
    // Xlib ignores the value. The failed request then reports failure to its caller, which passes
    // over the window.
    return 0;
}

} // namespace

void XWindowSearch::IgnoreVanishingWindows()
{
    XSetErrorHandler(IgnoreError);
}

Window XWindowSearch::WaitForShown(Display* display, const char* title)
{
    // 200 attempts with 50 ms between them make the 10 s; the time of the walks comes on top.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (const Window found = FindNamed(display, DefaultRootWindow(display), title))
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}
