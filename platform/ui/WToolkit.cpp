#include "platform/ui/WToolkit.hpp"

#include "platform/ui/WEventLoop.hpp"

#include <wx/app.h>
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

    // Once the quit message is posted, nothing more is dispatched.
    int FilterEvent(wxEvent&) override { return WEventLoop::QuitPending() ? Event_Ignore : Event_Skip; }
};

bool startedHere = false;

} // namespace

bool WToolkit::Start()
{
    if (wxTheApp)
        return true;
    static int argc = 1;
    static char name[] = "zelkora";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new ToolkitApp);
    if (!wxEntryStart(argc, argv))
        return false;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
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
