#pragma once

// Another X client may destroy one of the program's top-level windows without asking it to close
// (as `xdotool windowclose` does). GDK would warn that the window was "unexpectedly destroyed" and
// GTK would go on with a window that is gone. The watch sees the X server's notice before GDK
// does, lets GDK's side of the window go quietly, and sends the window a close request that it
// cannot refuse, which the window takes as from its close box (the main window ends the program
// as Quit does). The X errors of what the program still sent to the window before it heard of
// the loss are dropped, instead of ending the process in GDK's error handler.
// Internal to platform/ui.
class OutsideDestroyWatch {
public:
    // Once the toolkit runs; does nothing on a display other than X.
    static void Install();
};
