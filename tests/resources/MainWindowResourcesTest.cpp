/*
 * Checks the main window's popup menu and its accelerator table as they are stored in the
 * program's embedded resources, without opening a window. The tests get the menu through one
 * helper and compare positions, check marks and command ids with fixed values, so a change to the
 * menu resource has to be matched here.
 */
#include "platform/core/resources/EmbeddedResources.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

// When the menu is not found, the failure is recorded and an empty template returned, so that
// callers holding the reference can go on without a null check.
const MenuTemplate& PopupMenu()
{
    const MenuTemplate* menu = EmbeddedResources::Program().FindMenu("ID_FormMain_popup_1");
    EXPECT_NE(menu, nullptr);
    static const MenuTemplate none;
    return menu ? *menu : none;
}

TEST(MainWindowResources, ThePopupHoldsFourSubMenusBetweenSeparators)
{
    const MenuTemplate& menu = PopupMenu();
    // The size checks must stop the test, since the lines after them index into the entries.
    ASSERT_EQ(menu.entries.size(), 1u) << "one untitled pop-up";
    const std::vector<MenuEntry>& entries = menu.entries[0].entries;
    ASSERT_EQ(entries.size(), 11u);
    const std::pair<int, const char*> subMenus[] = {{0, "New"}, {2, "View"}, {4, "Select"}, {6, "Operators"}};
    for (const auto& [position, text] : subMenus) {
        EXPECT_EQ(entries[position].kind, MenuEntry::Kind::Popup) << position;
        EXPECT_EQ(entries[position].text, text);
    }
    for (int position : {1, 3, 5, 9})
        EXPECT_EQ(entries[position].kind, MenuEntry::Kind::Separator) << position;
    EXPECT_EQ(entries[10].text, "Properties");
}

TEST(MainWindowResources, OnlyReportStartsChecked)
{
    std::vector<int> checked;
    // A std::function, because the lambda has to call itself by name to descend into sub-menus.
    std::function<void(const std::vector<MenuEntry>&)> walk = [&](const std::vector<MenuEntry>& entries) {
        for (const MenuEntry& entry : entries) {
            if (entry.checked)
                checked.push_back(entry.commandId);
            walk(entry.entries);
        }
    };
    walk(PopupMenu().entries);
    EXPECT_EQ(checked, std::vector<int>{10009});
}

TEST(MainWindowResources, EveryKeyChoosesAnItemAndTheTableRunsInCommandOrder)
{
    const AcceleratorTable* keys = EmbeddedResources::Program().FindAccelerators("ID_FormMain_popup_1");
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->entries.size(), 17u);
    // Each id must exceed the one before, which rules out duplicates as well as disorder; starting
    // from 0 also demands positive ids.
    int previous = 0;
    for (const AcceleratorEntry& key : keys->entries) {
        EXPECT_GT(key.commandId, previous);
        previous = key.commandId;
        EXPECT_TRUE(key.virtualKey) << key.commandId;
        EXPECT_NE(PopupMenu().FindItem(key.commandId), nullptr) << key.commandId;
    }
    for (int withoutKey : {10020, 10021, 10022})
        for (const AcceleratorEntry& key : keys->entries)
            EXPECT_NE(key.commandId, withoutKey);
}

} // namespace
