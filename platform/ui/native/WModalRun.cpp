/*
 * Runs a window modally: Run blocks in its own event loop, other top-level windows disabled, until
 * End; after End, Run returns at once.
 */
#include "platform/ui/native/WModalRun.hpp"

#include "platform/ui/native/WModalHook.hpp"

#include <wx/app.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

WModalRun::WModalRun(wxTopLevelWindow* window) : _window(window), _running(std::make_shared<bool>(false)) {}

WModalRun::~WModalRun()
{
    *_running = false;
}

void WModalRun::Run()
{
    if (_ended)
        return;
    wxWindowDisabler others(_window);
    _window->Show();
    _window->Raise();
    *_running = true;
    // The call may outlive this object, so it captures the shared flag instead.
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
