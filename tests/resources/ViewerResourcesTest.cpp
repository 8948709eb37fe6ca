/*
 * Checks the resources of the viewer window: its dialog template, the stored state of its
 * spreadsheet control, and its menu with the accelerator table. The sheet's rectangle comes from
 * the stored state and the other controls' from the template, so the layout test has to bring both
 * together. Nothing is displayed; the tests compare the stored data only.
 */
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/core/resources/OleStoredState.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// The inner rectangle is relative to the outer one's corner, so only the outer size counts.
// Touching an edge is allowed: x 10 with width 90 fits into a width of 100.
bool Inside(const DialogRect& inner, const DialogRect& outer)
{
    return inner.x >= 0 && inner.y >= 0 && inner.x + inner.cx <= outer.cx && inner.y + inner.cy <= outer.cy;
}

// Rectangles that merely touch do not overlap: one from 0 with width 10 and one starting at 10
// fail the test 10 < 10.
bool Overlap(const DialogRect& a, const DialogRect& b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

std::optional<OleStoredState> SheetState()
{
    // The length goes along with the pointer, so zero bytes within the binary data do not end it
    // early.
    std::span<const unsigned char> bytes = EmbeddedResources::Program().RcData("ID_FormVal::F1Book_1");
    return OleStoredState::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The sheet fills the top of the window and the template's controls stand in a row below it.
TEST(ViewerResources, TheSheetAndTheBottomRowShareTheWindowWithoutOverlap)
{
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog("ID_FormVal");
    ASSERT_NE(dialog, nullptr);
    const std::optional<OleStoredState> state = SheetState();
    ASSERT_TRUE(state);
    const DialogRect& sheet = state->GetRect();
    EXPECT_TRUE(Inside(sheet, dialog->rect));
    ASSERT_FALSE(dialog->controls.empty());
    for (const DialogControl& control : dialog->controls) {
        EXPECT_TRUE(Inside(control.rect, dialog->rect)) << control.id;
        EXPECT_GE(control.rect.y, sheet.y + sheet.cy) << control.id << " below the sheet";
        for (const DialogControl& other : dialog->controls) {
            // Compared by address, because every control overlaps itself and two controls could
            // share an id.
            if (&other != &control) {
                EXPECT_FALSE(Overlap(control.rect, other.rect)) << control.id << " and " << other.id;
            }
        }
    }
}

TEST(ViewerResources, EveryFormatItemHasAKeyOfItsOwn)
{
    const MenuTemplate* menu = EmbeddedResources::Program().FindMenu("ID_FormVal_menu_1");
    const AcceleratorTable* keys = EmbeddedResources::Program().FindAccelerators("ID_FormVal_menu_1");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(menu->entries.size(), 1u) << "one pop-up";
    const std::vector<MenuEntry>& items = menu->entries[0].entries;
    ASSERT_FALSE(items.empty());
    std::set<int> commands;
    for (const MenuEntry& item : items)
        commands.insert(item.commandId);
    EXPECT_EQ(commands.size(), items.size()) << "command ids differ";
    std::set<std::uint32_t> chosenKeys;
    std::set<int> covered;
    for (const AcceleratorEntry& key : keys->entries) {
        EXPECT_TRUE(commands.count(key.commandId)) << key.commandId << " names an item";
        // The insertion reports false when the key value is already in the set, that is, when two
        // entries use the same key.
        EXPECT_TRUE(chosenKeys.insert(key.key).second) << "one item per key";
        covered.insert(key.commandId);
    }
    // Equal sets mean that no item lacks a key; an item with two different keys would still pass.
    EXPECT_EQ(covered, commands) << "every item has a key";
}

TEST(ViewerResources, TheSheetsStoredStateNamesTheSpreadsheetControl)
{
    const std::optional<OleStoredState> state = SheetState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetProgId(), "VCF1.VCF1Ctrl.1");
}

} // namespace
