#pragma once

#include "platform/core/events/WEventTableEntry.hpp"

#include <memory>
#include <vector>

// An object that raises events. For one event, the handler connected last runs first, and the
// first handler that returns true ends the dispatch. Handlers may connect, disconnect or delete
// objects while a dispatch runs: a handler disconnected meanwhile is not called, and the dispatch
// stops when its source is deleted.
class WEventGenerator : public WObject {
public:
    WEventGenerator();
    ~WEventGenerator() override;

    // A null target means the generator itself.
    void AddEventHandler(WEventID event, WObject* target, WEventHandler handler, WULong userData = 0);
    void SetEventHandler(WEventID event, WObject* target, WEventHandler handler, WULong userData = 0)
    {
        AddEventHandler(event, target, handler, userData);
    }
    // Disconnects the newest matching connection; false when there was none.
    WBool RemoveEventHandler(WEventID event, WObject* target, WEventHandler handler, WULong userData = 0);

    // Connects (disconnects) every entry up to the first without a handler; an entry without a
    // target runs on defaultTarget, or on the generator when that is null.
    void AddEventTable(const WEventTableEntry* table, WObject* defaultTarget = nullptr);
    void RemoveEventTable(const WEventTableEntry* table, WObject* defaultTarget = nullptr);

    // Calls the handlers of the event newest first until one returns true; returns whether one did.
    // A null data pointer hands the handlers a plain WEventData.
    WBool ProcessEvent(WEventID event, WEventData* data = nullptr);

private:
    struct Connection {
        WULong serial;
        WEventID event;
        WObject* target;
        WEventHandler handler;
        WULong userData;
    };

    WObject* TargetOf(const WEventTableEntry& entry, WObject* defaultTarget);
    std::vector<WULong> SerialsNewestFirst(WEventID event) const;
    const Connection* Find(WULong serial) const;

    std::vector<Connection> _connections;
    WULong _nextSerial = 1;
    std::shared_ptr<bool> _alive;
};
