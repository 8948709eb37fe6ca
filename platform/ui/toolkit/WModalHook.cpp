#include "platform/ui/toolkit/WModalHook.hpp"

namespace {

WModalHook::Action& Installed()
{
    static WModalHook::Action action;
    return action;
}

} // namespace

void WModalHook::Install(Action action)
{
    Installed() = std::move(action);
}

void WModalHook::Remove()
{
    Installed() = nullptr;
}

void WModalHook::WindowUp(wxWindow* modalWindow)
{
    // A copy, so that the action may install another one while it runs.
    const Action action = Installed();
    if (action)
        action(modalWindow);
}
