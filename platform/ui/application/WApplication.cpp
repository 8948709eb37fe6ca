/*
 * Keeps the pointer to the program's application object, through which Resolve finds the default
 * module, and posts quit messages to the event loop on the application's thread.
 */
#include "platform/ui/application/WApplication.hpp"

#include "platform/ui/toolkit/WEventLoop.hpp"

#include <wx/app.h>

namespace {

WApplication* theApplication = nullptr;

} // namespace

WApplication::WApplication() : _thread(std::this_thread::get_id())
{
    theApplication = this;
}

WApplication::~WApplication()
{
    // A later application object may have replaced this one, and its registration must stay.
    if (theApplication == this)
        theApplication = nullptr;
}

WApplication* WApplication::GetApplication()
{
    return theApplication;
}

WModuleHandle WApplication::Resolve(WModuleHandle module)
{
    if (module)
        return module;
    return theApplication ? theApplication->GetModule() : nullptr;
}

void WApplication::Quit(WInt exitCode)
{
    if (std::this_thread::get_id() == _thread)
        WEventLoop::PostQuit(exitCode);
    else
        wxTheApp->CallAfter([exitCode] { WEventLoop::PostQuit(exitCode); });
}
