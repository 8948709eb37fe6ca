/*
 * Looks up a command item by walking the menu tree in script order, entering each pop-up where it
 * stands, so the first match wins.
 */
#include "platform/core/resources/MenuTemplate.hpp"

namespace {

const MenuEntry* FindItemIn(const std::vector<MenuEntry>& entries, int commandId)
{
    for (const MenuEntry& entry : entries) {
        // The kind matters: separators and pop-ups keep commandId 0 and would otherwise match a
        // search for 0.
        if (entry.kind == MenuEntry::Kind::Item && entry.commandId == commandId) {
            return &entry;
        }
        if (entry.kind == MenuEntry::Kind::Popup) {
            if (const MenuEntry* found = FindItemIn(entry.entries, commandId)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

const MenuEntry* MenuTemplate::FindItem(int commandId) const
{
    return FindItemIn(entries, commandId);
}
