/*
 * Checks that the resources embedded in the program for the matrix viewer fit together. The tests
 * look up the dialog, its menu, its accelerators and the stored state of its sheet control by
 * name, then compare their contents. Lookups that can yield null are asserted before use, so a
 * missing resource ends the test instead of crashing it.
 */
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/core/resources/OleStoredState.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ViewerResources, TheTemplateHoldsTheBottomRowOnly)
{
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog("ID_FormVal");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Matrix Viewer/Editor");
    EXPECT_EQ(dialog->rect.cx, 319);
    EXPECT_EQ(dialog->rect.cy, 239);
    ASSERT_EQ(dialog->controls.size(), 6u);
    // With the count fixed at six, finding ids 103 to 108 accounts for the whole template.
    for (int id = 103; id <= 108; ++id) {
        const DialogControl* control = dialog->FindControl(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_GE(control->rect.y, 200) << id;
    }
    EXPECT_EQ(dialog->FindControl(104)->text, "Cancel");
    EXPECT_EQ(dialog->FindControl(108)->rect.cx, 130);
}

TEST(ViewerResources, TheFormatMenuHasItsFourItemsAndKeys)
{
    const MenuTemplate* menu = EmbeddedResources::Program().FindMenu("ID_FormVal_menu_1");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->entries.size(), 1u);
    EXPECT_EQ(menu->entries[0].text, "Format");
    const char* texts[] = {"General", "Fixed [2 decimals]", "Scientific", "Fixed [4 decimals]"};
    // The accelerator table is stored under the same name as the menu.
    const AcceleratorTable* keys = EmbeddedResources::Program().FindAccelerators("ID_FormVal_menu_1");
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(menu->entries[0].entries.size(), 4u);
    ASSERT_EQ(keys->entries.size(), 4u);
    // Item k, its command and its key must stay in step: k = 2 is "Scientific", command 1003 and
    // Ctrl+3.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(menu->entries[0].entries[k].text, texts[k]);
        EXPECT_EQ(menu->entries[0].entries[k].commandId, 1001 + k);
        EXPECT_EQ(keys->entries[k].commandId, 1001 + k);
        EXPECT_EQ(keys->entries[k].key, std::uint32_t('1' + k));
        EXPECT_TRUE(keys->entries[k].virtualKey && keys->entries[k].control);
        EXPECT_FALSE(keys->entries[k].shift || keys->entries[k].alt);
    }
}

TEST(ViewerResources, TheSheetStartsFromItsStoredStateAboveTheBottomRow)
{
    std::span<const unsigned char> bytes = EmbeddedResources::Program().RcData("ID_FormVal::F1Book_1");
    // The length is passed explicitly because binary data may contain zero bytes.
    std::optional<OleStoredState> state =
        OleStoredState::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetProgId(), "VCF1.VCF1Ctrl.1");
    // The sheet must end above 200, the line at or below which the template's controls begin.
    EXPECT_LT(state->GetRect().y + state->GetRect().cy, 200);
    EXPECT_FALSE(EmbeddedResources::Program().Icon(108).empty());
}

}
