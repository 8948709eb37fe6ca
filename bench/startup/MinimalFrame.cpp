// The start-up benchmark's reference: a plain toolkit program that shows one frame holding a
// button, and nothing else.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

class MinimalFrameApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal");
        new wxButton(frame, wxID_OK, "OK");
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalFrameApp);
