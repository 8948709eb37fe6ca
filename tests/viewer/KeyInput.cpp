/*
 * Makes key events by hand and feeds them straight to GTK's event dispatch. Type turns each
 * character into a Press, which sends a press and a release and then lets the GUI catch up.
 */
#include "KeyInput.hpp"

#include "GuiTest.hpp"

#include <gtk/gtk.h>

namespace {

void Send(GdkEventType type, GtkWidget* widget, unsigned keyval, unsigned modifiers)
{
    GdkDisplay* display = gtk_widget_get_display(widget);
    GdkEvent* event = gdk_event_new(type);
    // The event needs its own reference, because gdk_event_free releases one.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = modifiers;
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    // Takes the first key that yields the symbol; if the keymap has none, the keycode stays 0.
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) && count > 0)
        event->key.hardware_keycode = keys[0].keycode;
    g_free(keys);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
}

}

void KeyInput::Press(wxWindow* topLevel, unsigned keyval, unsigned modifiers)
{
    GtkWidget* widget = static_cast<GtkWidget*>(topLevel->GetHandle());
    Send(GDK_KEY_PRESS, widget, keyval, modifiers);
    Send(GDK_KEY_RELEASE, widget, keyval, modifiers);
    GuiTest::Pump();
}

void KeyInput::Type(wxWindow* topLevel, const std::string& text)
{
    for (char c : text)
        Press(topLevel, c == '\r' ? GDK_KEY_Return : gdk_unicode_to_keyval(static_cast<unsigned char>(c)));
}
