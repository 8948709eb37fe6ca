#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/events/WEventGenerator.hpp"

class WMenu;

// A command item of a menu: raises ClickEvent when the user chooses it, from the menu or by
// its accelerator key. The menu that holds it owns it.
class WMenuItem : public WEventGenerator {
public:
    WMenuItem(WInt commandId, WMenu& menu) : _commandId(commandId), _menu(menu) {}

    WInt GetCommandId() const { return _commandId; }
    // The item's text, with its key label after a tab when it has a key.
    WString GetText() const;

    // The check mark; exclusive checking takes it from every other item of the same menu.
    WBool SetChecked(WBool checked, WBool exclusive = false);
    WBool GetChecked() const;
    // The menu's default item is drawn in bold; a menu has at most one.
    WBool SetDefault(WBool isDefault);
    WBool GetDefault() const { return _default; }

private:
    WInt _commandId;
    WMenu& _menu;
    WBool _default = false;
};
