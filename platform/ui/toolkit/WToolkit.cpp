#include "platform/ui/toolkit/WToolkit.hpp"

#include "platform/ui/toolkit/OutsideDestroyWatch.hpp"
#include "platform/ui/toolkit/WEventLoop.hpp"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

class ToolkitApp : public wxApp {
public:
    bool OnInit() override
    {
        // The platform's message loop decides when the program ends, not the last frame.
        SetExitOnFrameDelete(false);
        return true;
    }

    // Once the quit message is posted, nothing more is dispatched; only the news that a window
    // is going still reaches the objects that track it.
    int FilterEvent(wxEvent& event) override
    {
        const bool dropped = WEventLoop::QuitPending() && event.GetEventType() != wxEVT_DESTROY;
        return dropped ? Event_Ignore : Event_Skip;
    }
};

bool startedHere = false;

// Template rectangles are sized for controls with thin borders and little padding; the theme's
// generous padding would hide the text of small buttons and edit boxes. A check box or option
// button leaves its text the room the templates' system did: the indicator and a 3-pixel gap,
// the same at creation, when the platform fits the text, as when the theme has fully applied.
constexpr const char* compactControls =
    "button { padding: 0 2px; min-height: 0; min-width: 0; }"
    "entry { padding: 0 2px; min-height: 0; }"
    "spinbutton button { padding: 0; min-width: 0; }"
    "combobox button { padding: 0 2px; min-height: 0; }"
    "checkbutton, radiobutton { padding: 0; min-height: 0; } check, radio { margin: 0 3px 0 0; }"
    "checkbutton label, radiobutton label { margin: 0; padding: 0; }";

void UseCompactControls()
{
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, compactControls, -1, nullptr);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

} // namespace

bool WToolkit::Start()
{
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "zelkora";
    static char* argv[] = {name, nullptr};
    // The toolkit's own consistency checks show no dialogs of their own to the user.
    wxSetAssertHandler(nullptr);
    wxApp::SetInstance(new ToolkitApp);
    if (!wxEntryStart(argc, argv))
        return false;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    UseCompactControls();
    OutsideDestroyWatch::Install();
    startedHere = true;
    return true;
}

bool WToolkit::Running()
{
    return wxTheApp != nullptr;
}

void WToolkit::Stop()
{
    if (!startedHere)
        return;
    wxTheApp->OnExit();
    wxEntryCleanup();
    startedHere = false;
}
