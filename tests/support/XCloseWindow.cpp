// Asks the top-level window whose title is argv[1] to close, as a window manager does when the
// user presses its close box (a WM_DELETE_WINDOW message). Waits up to 10 s for the window to be
// on the screen: a window that exists but is not shown yet is disabled and would ignore the message.
#include "XWindowSearch.hpp"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: x-close-window TITLE\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XWindowSearch::IgnoreVanishingWindows();
    const Window target = XWindowSearch::WaitForShown(display, argv[1]);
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
