// Asks the top-level window whose title is argv[1] to close, as a window manager does when the
// user presses its close box (a WM_DELETE_WINDOW message). Waits up to 10 s for the window to be
// on the screen: a window that exists but is not shown yet (the main window while the start-up
// help runs) is disabled and would ignore the message.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

bool IsOnScreen(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window FindNamed(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match && IsOnScreen(display, window))
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindNamed(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

// Windows come and go while the tree is walked; a request on one that has just gone fails with
// BadWindow, which must not end the search (Xlib's default handler exits the process).
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: x-close-window TITLE\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XSetErrorHandler(IgnoreError);
    Window target = 0;
    for (int attempt = 0; attempt < 200 && !target; ++attempt) {
        target = FindNamed(display, DefaultRootWindow(display), argv[1]);
        if (!target)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!target) {
        std::fprintf(stderr, "x-close-window: no window \"%s\"\n", argv[1]);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, target, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
