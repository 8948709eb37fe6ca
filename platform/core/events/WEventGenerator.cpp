/*
 * Keeps an object's event connections in the order they were made and dispatches events over them.
 * ProcessEvent works from a snapshot of serial numbers and looks each one up again just before its
 * call, because handlers may change the list or delete the generator meanwhile. The shared _alive
 * flag outlives the generator and tells a running dispatch to stop.
 */
#include "platform/core/events/WEventGenerator.hpp"

#include <algorithm>

WEventGenerator::WEventGenerator() : _alive(std::make_shared<bool>(true)) {}

WEventGenerator::~WEventGenerator()
{
    *_alive = false;
}

void WEventGenerator::AddEventHandler(WEventID event, WObject* target, WEventHandler handler, WULong userData)
{
    _connections.push_back({_nextSerial++, event, target ? target : this, handler, userData});
}

WBool WEventGenerator::RemoveEventHandler(WEventID event, WObject* target, WEventHandler handler, WULong userData)
{
    WObject* const resolved = target ? target : this;
    auto newest = std::find_if(_connections.rbegin(), _connections.rend(), [&](const Connection& c) {
        return c.event == event && c.target == resolved && c.handler == handler && c.userData == userData;
    });
    if (newest == _connections.rend())
        return false;
    // A reverse iterator's base() points one element past the one it denotes, so stepping on first
    // gives the forward iterator to the match itself.
    _connections.erase(std::next(newest).base());
    return true;
}

WObject* WEventGenerator::TargetOf(const WEventTableEntry& entry, WObject* defaultTarget)
{
    if (entry.target)
        return entry.target;
    return defaultTarget ? defaultTarget : this;
}

void WEventGenerator::AddEventTable(const WEventTableEntry* table, WObject* defaultTarget)
{
    for (const WEventTableEntry* entry = table; entry->handler; ++entry)
        AddEventHandler(entry->event, TargetOf(*entry, defaultTarget), entry->handler, entry->userData);
}

void WEventGenerator::RemoveEventTable(const WEventTableEntry* table, WObject* defaultTarget)
{
    for (const WEventTableEntry* entry = table; entry->handler; ++entry)
        RemoveEventHandler(entry->event, TargetOf(*entry, defaultTarget), entry->handler, entry->userData);
}

// Serials stay valid when the vector reallocates or shrinks, which pointers and indexes would not.
// A connection added during a dispatch is missing from the snapshot and first runs at the next
// event.
std::vector<WULong> WEventGenerator::SerialsNewestFirst(WEventID event) const
{
    std::vector<WULong> serials;
    for (auto c = _connections.rbegin(); c != _connections.rend(); ++c)
        if (c->event == event)
            serials.push_back(c->serial);
    return serials;
}

const WEventGenerator::Connection* WEventGenerator::Find(WULong serial) const
{
    auto found = std::find_if(_connections.begin(), _connections.end(),
                              [serial](const Connection& c) { return c.serial == serial; });
    return found == _connections.end() ? nullptr : &*found;
}

WBool WEventGenerator::ProcessEvent(WEventID event, WEventData* data)
{
    WEventData plain;
    WEventData* const passed = data ? data : &plain;
    // This local copy keeps the flag readable after a handler has deleted the generator; it must
    // be tested before any member is touched again.
    const std::shared_ptr<bool> alive = _alive;
    for (WULong serial : SerialsNewestFirst(event)) {
        if (!*alive)
            break;
        const Connection* connection = Find(serial);
        if (!connection)
            continue;
        // Copied because the handler may connect or disconnect, which can move or erase the stored
        // element.
        const Connection call = *connection;
        passed->event = event;
        passed->userData = call.userData;
        if ((call.target->*call.handler)(this, passed))
            return true;
    }
    return false;
}
