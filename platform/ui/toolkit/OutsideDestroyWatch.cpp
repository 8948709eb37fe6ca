#include "platform/ui/toolkit/OutsideDestroyWatch.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>

// Last: it defines macros of its own (min, max).
#include <X11/Xlibint.h>

namespace {

using WireToError = Bool (*)(Display*, XErrorEvent*, xError*);

// The Render extension's BadPicture, counted from the extension's first error code.
constexpr int renderBadPicture = 1;

GdkDisplay* watchedDisplay = nullptr;
WireToError badWindowBefore = nullptr;
WireToError badDrawableBefore = nullptr;
WireToError badPixmapBefore = nullptr;
WireToError badPictureBefore = nullptr;

// Set by the first error on a window destroyed from outside, cleared once the server's notice of
// the loss has come and every request made before it has had its answer.
bool lossPending = false;

// Whether GDK still takes the window for one that exists: when the X server says it does not, it
// was destroyed from outside, and GDK hears of it soon.
bool GoneUnnoticed(XID resource)
{
    GdkWindow* const window = gdk_x11_window_lookup_for_display(watchedDisplay, resource);
    return window && !gdk_window_is_destroyed(window);
}

// Between the moment another client destroys a window and the moment GDK reads the news, the
// program may still draw on the window: the requests fail, and so do those on the pixmaps and
// pictures that were to be made from it. Those errors are dropped before GDK's error handler,
// which would end the process.
bool FalloutOfLoss(XID resource)
{
    if (GoneUnnoticed(resource))
        lossPending = true;
    return lossPending;
}

template <WireToError* before>
Bool DropFallout(Display* display, XErrorEvent* error, xError* wire)
{
    return !FalloutOfLoss(error->resourceid) && (*before)(display, error, wire);
}

template <WireToError* before>
void DropFalloutOf(Display* display, int errorCode)
{
    *before = XESetWireToError(display, errorCode, DropFallout<before>);
}

// The program's top-level window whose GTK window is shown in the GDK window, or null.
wxTopLevelWindow* TopLevelShownIn(GdkWindow* window)
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (GtkWidget* widget = topLevel->GetHandle(); widget && gtk_widget_get_window(widget) == window)
            return dynamic_cast<wxTopLevelWindow*>(topLevel);
    return nullptr;
}

// Whether the X server still has the window. The round trip also brings in the errors of every
// request made before it, while GDK still takes the window for one that exists.
bool ServerStillHas(GdkWindow* window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &attributes) != 0;
}

// Takes the window's widgets off the display, as if they had never been shown: GTK destroys its
// own side of the window and of every window inside it, and then touches none of them again. The
// X requests this makes on the missing window fail, and those errors are ignored. Once destroyed
// on GDK's side, the window is no news to GDK when it reads the server's notice.
void LetGoQuietly(wxTopLevelWindow* topLevel)
{
    gdk_x11_display_error_trap_push(watchedDisplay);
    gtk_widget_unrealize(topLevel->GetHandle());
    gdk_x11_display_error_trap_pop_ignored(watchedDisplay);
}

// What the window's close box would do, as a close request that cannot be refused.
void RequestClose(wxTopLevelWindow* topLevel)
{
    auto* request = new wxCloseEvent(wxEVT_CLOSE_WINDOW, topLevel->GetId());
    request->SetEventObject(topLevel);
    request->SetCanVeto(false);
    wxQueueEvent(topLevel, request);
}

// Runs on every X event ahead of GDK's own handling. A mapped window that is destroyed is first
// unmapped, and GDK's handling of the unmap may already touch the missing window; so the watch
// looks at the unmap too.
GdkFilterReturn NoticeOutsideDestroy(GdkXEvent* native, GdkEvent*, gpointer)
{
    const auto* event = static_cast<const XEvent*>(native);
    const bool destroyed = event->type == DestroyNotify;
    if (!destroyed && event->type != UnmapNotify)
        return GDK_FILTER_CONTINUE;
    const Window gone = destroyed ? event->xdestroywindow.window : event->xunmap.window;
    const Window reported = destroyed ? event->xdestroywindow.event : event->xunmap.event;
    GdkWindow* const window = gdk_x11_window_lookup_for_display(watchedDisplay, gone);
    // A window the program destroyed itself is destroyed on GDK's side already.
    if (reported != gone || !window || gdk_window_is_destroyed(window) || gdk_x11_window_get_xid(window) != gone)
        return GDK_FILTER_CONTINUE;
    wxTopLevelWindow* const topLevel = TopLevelShownIn(window);
    if ((!topLevel && !destroyed) || ServerStillHas(window))
        return GDK_FILTER_CONTINUE;
    if (topLevel) {
        LetGoQuietly(topLevel);
        RequestClose(topLevel);
    }
    // Every request made on the window before the round trip has had its answer; another window
    // than the program's own top-level ones is left to GDK, which warns of it.
    lossPending = false;
    return GDK_FILTER_CONTINUE;
}

} // namespace

void OutsideDestroyWatch::Install()
{
    GdkDisplay* const display = gdk_display_get_default();
    if (watchedDisplay || !GDK_IS_X11_DISPLAY(display))
        return;
    watchedDisplay = display;
    Display* const xdisplay = GDK_DISPLAY_XDISPLAY(display);
    DropFalloutOf<&badWindowBefore>(xdisplay, BadWindow);
    DropFalloutOf<&badDrawableBefore>(xdisplay, BadDrawable);
    DropFalloutOf<&badPixmapBefore>(xdisplay, BadPixmap);
    int render = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(xdisplay, "RENDER", &render, &firstEvent, &firstError))
        DropFalloutOf<&badPictureBefore>(xdisplay, firstError + renderBadPicture);
    gdk_window_add_filter(nullptr, NoticeOutsideDestroy, nullptr);
}
