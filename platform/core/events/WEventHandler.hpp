#pragma once

#include "platform/core/WObject.hpp"
#include "platform/core/events/WEventData.hpp"

// A handler is a member function of its target: (source, event data) -> handled.
using WEventHandler = WBool (WObject::*)(WObject* source, WEventData* event);

// Turns a member function of any class derived from WObject into a WEventHandler.
template <class T>
constexpr WEventHandler WHandler(WBool (T::*handler)(WObject*, WEventData*))
{
    return static_cast<WEventHandler>(handler);
}
