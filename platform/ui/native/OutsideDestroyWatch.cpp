#include "platform/ui/native/OutsideDestroyWatch.hpp"

#include "platform/ui/WApplication.hpp"
#include "platform/ui/WForm.hpp"
#include "platform/ui/native/NativeWindow.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>

namespace {

// The program's top-level window whose GTK window is shown in the GDK window, or null.
wxTopLevelWindow* TopLevelShownIn(GdkWindow* window)
{
    for (wxWindow* topLevel : wxTopLevelWindows)
        if (GtkWidget* widget = topLevel->GetHandle(); widget && gtk_widget_get_window(widget) == window)
            return dynamic_cast<wxTopLevelWindow*>(topLevel);
    return nullptr;
}

// Takes the window's widgets off the display, as if they had never been shown: GTK destroys its
// own side of the window and of every window inside it, and then touches none of them again. The
// X requests this makes on the missing window fail, and those errors are ignored. Once destroyed
// on GDK's side, the window is no news to GDK when it reads the server's notice.
void LetGoQuietly(wxTopLevelWindow* topLevel)
{
    GdkDisplay* const display = gdk_window_get_display(gtk_widget_get_window(topLevel->GetHandle()));
    gdk_x11_display_error_trap_push(display);
    gtk_widget_unrealize(topLevel->GetHandle());
    gdk_x11_display_error_trap_pop_ignored(display);
}

void EndDestroyed(wxTopLevelWindow* topLevel)
{
    const auto* form = dynamic_cast<const WForm*>(WindowOf(topLevel));
    if (form && form->IsMainWindow()) {
        WApplication::GetApplication()->Quit(0);
        return;
    }
    auto* request = new wxCloseEvent(wxEVT_CLOSE_WINDOW, topLevel->GetId());
    request->SetEventObject(topLevel);
    request->SetCanVeto(false);
    wxQueueEvent(topLevel, request);
}

// Whether the X server still has the window: a round trip, made only when one of the program's
// top-level windows is unmapped.
bool ServerStillHas(GdkWindow* window)
{
    GdkDisplay* const display = gdk_window_get_display(window);
    XWindowAttributes attributes;
    gdk_x11_display_error_trap_push(display);
    XGetWindowAttributes(GDK_DISPLAY_XDISPLAY(display), GDK_WINDOW_XID(window), &attributes);
    return gdk_x11_display_error_trap_pop(display) == 0;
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
    GdkWindow* const window = gdk_x11_window_lookup_for_display(gdk_display_get_default(), gone);
    // A window the program destroyed itself is destroyed on GDK's side already.
    if (reported != gone || !window || gdk_window_is_destroyed(window) || gdk_x11_window_get_xid(window) != gone)
        return GDK_FILTER_CONTINUE;
    wxTopLevelWindow* const topLevel = TopLevelShownIn(window);
    if (!topLevel || (!destroyed && ServerStillHas(window)))
        return GDK_FILTER_CONTINUE;
    LetGoQuietly(topLevel);
    EndDestroyed(topLevel);
    return GDK_FILTER_CONTINUE;
}

} // namespace

void OutsideDestroyWatch::Install()
{
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        gdk_window_add_filter(nullptr, NoticeOutsideDestroy, nullptr);
}
