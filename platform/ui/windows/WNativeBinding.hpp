#pragma once

#include "platform/ui/windows/WWindow.hpp"

#include <wx/event.h>
#include <wx/window.h>

// Connects a native event of a window to its platform object. The connection lives with the
// native window and falls silent once the object lets go of that window or is deleted.
// Internal to platform/ui.
template <class Owner, class Event, class Handler>
void BindNative(Owner& owner, wxWindow* native, const wxEventTypeTag<Event>& type, Handler handler)
{
    native->Bind(type, [link = owner.NativeLink(), handler](Event& event) {
        if (WWindow* object = *link)
            handler(static_cast<Owner&>(*object), event);
        else
            event.Skip();
    });
}
