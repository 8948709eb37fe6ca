/*
 * Builds GDK events by hand and passes them to gtk_main_do_event, which dispatches them before it
 * returns. The local helpers fill in window, time, position and device; the public functions
 * combine them into gestures. Those functions pump the event loop after what they send, so the
 * program can react before the next input. ClickIntoBox and Paste send no such events: they work
 * through wxWidgets calls, the clipboard and a GTK signal.
 */
#include "UserInput.hpp"

#include "GuiTest.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

GdkSeat* DefaultSeat()
{
    return gdk_display_get_default_seat(gdk_display_get_default());
}

void SendKeyEvent(GdkWindow* window, GdkEventType type, unsigned keyValue, unsigned modifiers)
{
    GdkEvent* event = gdk_event_new(type);
    // gdk_event_free drops a reference to the event's window, so the event must be given one of
    // its own.
    event->key.window = GDK_WINDOW(g_object_ref(window));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyValue;
    event->key.state = modifiers;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // A key value does not say which physical key makes it; the first keymap entry that yields it
    // supplies key code and group. Without an entry both stay zero and the event is sent all the
    // same.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyValue, &keys,
                                          &count) &&
        count > 0) {
        event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        event->key.group = static_cast<guint8>(keys[0].group);
    }
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(DefaultSeat()));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// The GDK window of the widget that receives input at a point, and the point in its coordinates.
GdkWindow* InputWindowOf(wxWindow* window, wxPoint& at)
{
    GtkWidget* widget = window->GetHandle();
    GdkWindow* gdkWindow = gtk_widget_get_window(widget);
    // A widget without a GDK window of its own draws in its parent's, and its allocation is
    // relative to that window. The point (3, 4) of such a widget allocated at (10, 20) becomes
    // (13, 24).
    if (!gtk_widget_get_has_window(widget)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(widget, &allocation);
        at += wxPoint(allocation.x, allocation.y);
    }
    return gdkWindow;
}

// A pointer event at a point of the window; fill sets the fields of its kind.
template <typename Fields, typename Fill>
void SendPointerEvent(wxWindow* window, wxPoint at, GdkEventType type, Fields GdkEvent::*kind, Fill fill)
{
    // This also shifts the local copy of the point, so it has to come before the coordinates are
    // stored.
    GdkWindow* gdkWindow = InputWindowOf(window, at);
    GdkEvent* event = gdk_event_new(type);
    // The member chosen from the event union must fit the type: button for press and release,
    // scroll for the wheel.
    Fields& fields = event->*kind;
    fields.window = GDK_WINDOW(g_object_ref(gdkWindow));
    fields.send_event = TRUE;
    fields.time = GDK_CURRENT_TIME;
    fields.x = at.x;
    fields.y = at.y;
    gint originX = 0;
    gint originY = 0;
    // The root coordinates are the same point measured from the screen's origin, so the window's
    // own origin is added.
    gdk_window_get_origin(gdkWindow, &originX, &originY);
    fields.x_root = originX + at.x;
    fields.y_root = originY + at.y;
    fill(fields);
    gdk_event_set_device(event, gdk_seat_get_pointer(DefaultSeat()));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

void SendButtonEvent(wxWindow* window, GdkEventType type, wxPoint at)
{
    SendPointerEvent(window, at, type, &GdkEvent::button, [type](GdkEventButton& button) {
        button.button = 1;
        // The state holds the buttons that were down just before the event: none at the press,
        // button 1 at its release.
        button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    });
}

void SendScrollEvent(wxWindow* window, wxPoint at, GdkScrollDirection direction)
{
    SendPointerEvent(window, at, GDK_SCROLL, &GdkEvent::scroll,
                     [direction](GdkEventScroll& scroll) { scroll.direction = direction; });
}

} // namespace

void UserInput::Key(wxWindow* topLevel, unsigned keyValue, unsigned modifiers)
{
    GdkWindow* window = gtk_widget_get_window(topLevel->GetHandle());
    SendKeyEvent(window, GDK_KEY_PRESS, keyValue, modifiers);
    SendKeyEvent(window, GDK_KEY_RELEASE, keyValue, modifiers);
    GuiTest::Pump();
}

void UserInput::Type(wxWindow* topLevel, const char* text)
{
    // Each byte counts as one Unicode code point, so the text has to be ASCII or Latin-1. The cast
    // keeps bytes above 127 from turning negative: 0xE9 stays 233.
    for (const char* c = text; *c; ++c)
        Key(topLevel, gdk_unicode_to_keyval(static_cast<unsigned char>(*c)));
}

void UserInput::ClickIntoBox(wxWindow* box)
{
    box->SetFocus();
    if (auto* edit = dynamic_cast<wxTextCtrl*>(box)) {
        // Focusing may select the text, and typing would then replace it, so the selection is
        // dropped first.
        edit->SelectNone();
        edit->SetInsertionPointEnd();
    }
    GuiTest::Pump();
}

void UserInput::Paste(wxWindow* box, const char* text)
{
    // The box must be a wxTextCtrl here, whereas ClickIntoBox accepts other windows and merely
    // focuses them.
    auto* edit = dynamic_cast<wxTextCtrl*>(box);
    const wxString before = edit->GetValue();
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text, -1);
    g_signal_emit_by_name(box->GetHandle(), "paste-clipboard");
    // The clipboard may answer later; a paste that leaves the text as it was ends the wait.
    GuiTest::WaitUntil([&] { return edit->GetValue() != before; }, 500);
}

void UserInput::MouseDown(wxWindow* window, const wxPoint& at)
{
    SendButtonEvent(window, GDK_BUTTON_PRESS, at);
    GuiTest::Pump();
}

void UserInput::MouseUp(wxWindow* window, const wxPoint& at)
{
    SendButtonEvent(window, GDK_BUTTON_RELEASE, at);
    GuiTest::Pump();
}

void UserInput::Click(wxWindow* window, const wxPoint& at)
{
    MouseDown(window, at);
    MouseUp(window, at);
}

void UserInput::Wheel(wxWindow* window, const wxPoint& at, int notches, bool horizontal)
{
    const GdkScrollDirection forward = horizontal ? GDK_SCROLL_RIGHT : GDK_SCROLL_DOWN;
    const GdkScrollDirection backward = horizontal ? GDK_SCROLL_LEFT : GDK_SCROLL_UP;
    // Such a scroll event carries a direction but no count, so each notch is sent separately: -3
    // sends three backward events, 0 sends none.
    for (int k = 0; k < std::abs(notches); ++k) {
        SendScrollEvent(window, at, notches > 0 ? forward : backward);
        GuiTest::Pump();
    }
}
