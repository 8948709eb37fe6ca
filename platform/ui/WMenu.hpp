#pragma once

#include "platform/core/resources/AcceleratorTable.hpp"
#include "platform/core/resources/MenuEntry.hpp"
#include "platform/ui/WMenuItem.hpp"
#include "platform/ui/WModuleHandle.hpp"
#include "platform/ui/WResourceID.hpp"

#include <memory>
#include <vector>


// A form's menu bar built from a menu resource, with its pop-ups as sub-menus and its command
// items; the accelerator table of the same name gives each item its key, whose label the item
// shows. It owns its sub-menus and items.
class WMenu : public WEventGenerator {
public:
    WMenu();
    ~WMenu() override;

    // Builds the menu bar from the menu resource and its accelerator table; false when the
    // module has no such menu.
    WBool Create(const WResourceID& id, WModuleHandle module = nullptr);

    // The pop-up at position (from 0); null when there is none.
    WMenu* GetSubMenu(WInt position) const;
    // The item with the command id, searched through the sub-menus; null when there is none.
    WMenuItem* FindItem(WInt commandId) const;

    // Merge groups order the menus of an object activated in place; embedded controls here
    // are never activated in place, so the group changes nothing.
    void SetMergeGroup(WInt) {}

private:
    struct Native;
    friend struct WMenuNative;

    void Build(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys);

    std::unique_ptr<Native> _native;
    std::vector<std::unique_ptr<WMenu>> _subMenus;
    std::vector<std::unique_ptr<WMenuItem>> _items;
};
