#include "platform/ui/windows/WBusyCursor.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/cursor.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

namespace {

// GDK gives a window its pointer through the pointer device's cursor, and only once it has seen
// the pointer enter the window. Right after a dialog has gone the pointer rests on the window
// below without GDK having seen it, and would keep its old image through the whole wait. So the
// program's X windows get the busy pointer as their own core cursor too, which shows wherever
// GDK has set no device cursor, and lose it again afterwards.
void SetOnEveryXWindow(GdkCursor* cursor)
{
    for (const wxWindow* window : wxTopLevelWindows) {
        GdkWindow* const native = window->GetHandle() ? gtk_widget_get_window(window->GetHandle()) : nullptr;
        if (!native || !GDK_IS_X11_WINDOW(native))
            continue;
        Display* const display = GDK_WINDOW_XDISPLAY(native);
        if (cursor)
            XDefineCursor(display, GDK_WINDOW_XID(native), gdk_x11_cursor_get_xcursor(cursor));
        else
            XUndefineCursor(display, GDK_WINDOW_XID(native));
        XFlush(display);
    }
}

} // namespace

WBusyCursor::WBusyCursor()
{
    wxBeginBusyCursor();
    GdkCursor* const busy = wxHOURGLASS_CURSOR->GetCursor();
    if (busy && GDK_IS_X11_CURSOR(busy))
        SetOnEveryXWindow(busy);
}

WBusyCursor::~WBusyCursor()
{
    SetOnEveryXWindow(nullptr);
    wxEndBusyCursor();
}
