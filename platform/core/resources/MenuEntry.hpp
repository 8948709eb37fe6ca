#pragma once

#include <string>
#include <vector>

// One entry of a menu template: a command item, a separator or a pop-up with its own entries.
struct MenuEntry {
    enum class Kind { Item, Separator, Popup };

    Kind kind = Kind::Item;
    std::string text;
    int commandId = 0; // items only
    bool checked = false;
    bool grayed = false;
    std::vector<MenuEntry> entries; // pop-ups only
};
