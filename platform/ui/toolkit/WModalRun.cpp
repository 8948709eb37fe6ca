#include "platform/ui/toolkit/WModalRun.hpp"

#include "platform/ui/toolkit/WModalHook.hpp"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <vector>

namespace {

// The focused control of every top-level window but the modal one. Disabling a window takes the
// focus from its control and GTK gives it to none afterwards, so the window's keys would reach
// no one; the controls get it back once the run is over, as the owner's focus returns on Windows.
class KeptFocus {
public:
    explicit KeptFocus(const wxTopLevelWindow* modal)
    {
        for (const wxWindow* window : wxTopLevelWindows)
            if (window != modal && window->GetHandle() && GTK_IS_WINDOW(window->GetHandle()))
                if (GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window->GetHandle())))
                    _widgets.push_back(GTK_WIDGET(g_object_ref(focus)));
    }
    ~KeptFocus()
    {
        for (GtkWidget* widget : _widgets) {
            if (gtk_widget_is_sensitive(widget) && gtk_widget_get_visible(widget))
                gtk_widget_grab_focus(widget);
            g_object_unref(widget);
        }
    }
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

private:
    std::vector<GtkWidget*> _widgets;
};

} // namespace

WModalRun::WModalRun(wxTopLevelWindow* window) : _window(window), _running(std::make_shared<bool>(false)) {}

WModalRun::~WModalRun()
{
    *_running = false;
}

void WModalRun::Run()
{
    if (_ended)
        return;
    const KeptFocus focus(_window);
    wxWindowDisabler others(_window);
    _window->Show();
    _window->Raise();
    *_running = true;
    wxTheApp->CallAfter([running = _running, window = _window] {
        if (*running)
            WModalHook::WindowUp(window);
    });
    _loop.Run();
    *_running = false;
}

void WModalRun::End()
{
    _ended = true;
    *_running = false;
    _loop.Exit();
}
