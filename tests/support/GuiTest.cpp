/*
 * Drives the GUI tests from within the program's own thread: the helpers dispatch events, find
 * controls and act on the GTK widgets behind the wxWidgets windows. Whatever has to wait goes
 * through WaitUntil, which alternates between checking a condition and dispatching through Pump.
 * The toolkit must be running, since dispatching needs the application object.
 */
#include "GuiTest.hpp"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// Last: their macros (None, Bool) clash with other headers.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

void GuiTest::Pump()
{
    // Handling events of one queue can fill the other, so both are emptied several times.
    for (int round = 0; round < 3; ++round) {
        wxTheApp->ProcessPendingEvents();
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
    }
}

bool GuiTest::WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The condition is checked before the deadline, so one that already holds succeeds without
    // dispatching anything.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void GuiTest::PumpFor(int milliseconds)
{
    // A condition that never holds makes the wait last the full time; its false result means
    // nothing here.
    WaitUntil([] { return false; }, milliseconds);
}

void GuiTest::Later(std::function<void()> action)
{
    wxTheApp->CallAfter(std::move(action));
}

wxWindow* GuiTest::Control(wxWindow* root, int id)
{
    return root ? root->FindWindow(id) : nullptr;
}

wxWindow* GuiTest::ButtonLabelled(wxWindow* root, const wxString& label)
{
    if (!root)
        return nullptr;
    // Searches depth first and returns the first match. GetLabelText leaves out mnemonic markers,
    // so a button "&OK" is found as "OK".
    for (wxWindow* child : root->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == label)
            return button;
        if (wxWindow* found = ButtonLabelled(child, label))
            return found;
    }
    return nullptr;
}

void GuiTest::Click(wxWindow* button)
{
    gtk_button_clicked(GTK_BUTTON(button->GetHandle()));
}

void GuiTest::PressCloseBox(wxWindow* topLevel)
{
    gtk_window_close(GTK_WINDOW(topLevel->GetHandle()));
}

void GuiTest::DestroyFromOutside(wxWindow* topLevel)
{
    // The window must have been realized, as GTK has no X window for it before that.
    const Window window = gdk_x11_window_get_xid(gtk_widget_get_window(topLevel->GetHandle()));
    Display* const other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XDestroyWindow(other, window);
    // Closing the connection also sends the buffered destroy request to the server.
    XCloseDisplay(other);
}

bool GuiTest::ResizeClient(wxWindow* topLevel, wxWindow* client, int width, int height)
{
    topLevel->SetClientSize(width, height);
    // The new size reaches the children only through later events, so it has to be waited for.
    return WaitUntil([&] { return client->GetSize() == wxSize(width, height); });
}

bool GuiTest::HasKeyFocus(wxWindow* window)
{
    GtkWidget* const widget = window->GetHandle();
    GtkWidget* const topLevel = gtk_widget_get_toplevel(widget);
    GtkWidget* const focus = GTK_IS_WINDOW(topLevel) ? gtk_window_get_focus(GTK_WINDOW(topLevel)) : nullptr;
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}
