#pragma once

#include "platform/core/resources/MenuEntry.hpp"

#include <string>
#include <vector>

// A MENU resource: its top-level entries (a menu bar's pop-ups, or the one pop-up of a context menu).
struct MenuTemplate {
    std::string name;
    std::vector<MenuEntry> entries;

    // The item with this command id anywhere in the menu, pop-ups searched depth first.
    const MenuEntry* FindItem(int commandId) const;
};
