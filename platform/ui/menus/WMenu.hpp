#pragma once

#include "platform/core/resources/AcceleratorTable.hpp"
#include "platform/core/resources/MenuEntry.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"
#include "platform/ui/menus/WMenuItem.hpp"

#include <memory>
#include <vector>

// A menu built from a menu resource: a form's menu bar (Create), or a pop-up (WPopupMenu), with
// its sub-menus and command items. The accelerator table of the same name gives each item its
// key, whose label the item shows after a tab. It owns its sub-menus and items.
class WMenu : public WEventGenerator {
public:
    WMenu();
    ~WMenu() override;

    // Builds the menu bar from the menu resource and its accelerator table; false when the
    // module has no such menu.
    WBool Create(const WResourceID& id, WModuleHandle module = nullptr);

    // The sub-menu at position (from 0, separators and items counted); null when the entry there
    // is not a sub-menu.
    WMenu* GetPopup(WInt position) const;
    // The item with the command id among this menu's items, and with recursive in its sub-menus
    // too, depth first; null when there is none.
    WMenuItem* FindItem(const WResourceID& commandId, WBool recursive = false) const;
    // This menu's own items, in order.
    const std::vector<std::unique_ptr<WMenuItem>>& GetItems() const { return _items; }

    // Merge groups order the menus of an object activated in place; embedded controls here
    // are never activated in place, so the group changes nothing.
    void SetMergeGroup(WInt) {}

protected:
    // Makes this menu a pop-up of its own holding the entries; false when it has a menu already.
    WBool BuildPopup(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys);

private:
    struct Native;
    friend struct WMenuNative;

    void Build(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys);

    std::unique_ptr<Native> _native;
    std::vector<std::unique_ptr<WMenu>> _subMenus;
    std::vector<std::unique_ptr<WMenuItem>> _items;
    // The sub-menu at each position; null for a separator or an item.
    std::vector<WMenu*> _positions;
};
