#pragma once

#include "platform/core/WEventGenerator.hpp"

// A command item of a menu: raises ClickEvent when the user chooses it, from the menu or by
// its accelerator key. The menu that holds it owns it.
class WMenuItem : public WEventGenerator {
public:
    explicit WMenuItem(WInt commandId) : _commandId(commandId) {}

    WInt GetCommandId() const { return _commandId; }

private:
    WInt _commandId;
};
