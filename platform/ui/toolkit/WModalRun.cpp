#include "platform/ui/toolkit/WModalRun.hpp"

#include "platform/ui/toolkit/WModalHook.hpp"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace {

// The focused control of every top-level window but the modal one. Disabling a window takes the
// focus from its control and GTK gives it to none afterwards, so the window's keys would reach
// no one; the controls get it back once the run is over, as the owner's focus returns on Windows.
// A control that went meanwhile, as an in-place edit does when its focus leaves, or that cannot
// take the focus any more, leaves it to the nearest of its containers that can: the list it
// edited in.
class KeptFocus {
public:
    explicit KeptFocus(const wxTopLevelWindow* modal)
    {
        for (const wxWindow* window : wxTopLevelWindows)
            if (window != modal && window->GetHandle() && GTK_IS_WINDOW(window->GetHandle()))
                if (GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window->GetHandle())))
                    _kept.push_back(Keep(window->GetHandle(), focus));
    }
    ~KeptFocus()
    {
        for (const Kept& kept : _kept) {
            const auto taker = std::find_if(kept.chain.begin(), kept.chain.end(),
                                            [&kept](GtkWidget* widget) { return CanTakeFocus(widget, kept.topLevel); });
            if (taker != kept.chain.end())
                gtk_widget_grab_focus(*taker);
            for (GtkWidget* widget : kept.chain)
                g_object_unref(widget);
            g_object_unref(kept.topLevel);
        }
    }
    KeptFocus(const KeptFocus&) = delete;
    KeptFocus& operator=(const KeptFocus&) = delete;

private:
    // The window and its focused control with the control's containers inside it, nearest first.
    struct Kept {
        GtkWidget* topLevel;
        std::vector<GtkWidget*> chain;
    };

    static Kept Keep(GtkWidget* topLevel, GtkWidget* focus)
    {
        Kept kept{GTK_WIDGET(g_object_ref(topLevel)), {}};
        for (GtkWidget* widget = focus; widget && widget != topLevel; widget = gtk_widget_get_parent(widget))
            kept.chain.push_back(GTK_WIDGET(g_object_ref(widget)));
        return kept;
    }

    static bool CanTakeFocus(GtkWidget* widget, GtkWidget* topLevel)
    {
        return gtk_widget_get_toplevel(widget) == topLevel && gtk_widget_get_can_focus(widget) &&
               gtk_widget_is_sensitive(widget) && gtk_widget_is_visible(widget);
    }

    std::vector<Kept> _kept;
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
