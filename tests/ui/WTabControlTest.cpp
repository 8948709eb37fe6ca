/*
 * Checks who deletes the windows placed in a tab control and how it treats indexes outside its
 * tabs. The fixture starts with two tabs; the tests put in pages that set a flag when they are
 * deleted, then delete the control and read the flags.
 */
#include "UiTestResources.hpp"

#include "platform/ui/controls/WTabControl.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A hidden form holds the tab control (id 501) of these tests.
class WTabControlTest : public testing::Test {
protected:
    WTabControlTest()
    {
        form.LoadWindow(nullptr, WResourceID("ID_TabHost"), &UiTestResources());
        tabs = std::make_unique<WTabControl>();
        tabs->LoadWindow(&form, WResourceID(501));
        tabs->InsertTab(0, "One");
        tabs->InsertTab(1, "Two");
    }

    // A window that notes its deletion.
    struct Page : WModelessDialog {
        // Points to a flag outside the page, which can still be read after the deletion and so
        // must outlive the page.
        bool* deleted;
        explicit Page(bool* flag) : deleted(flag) {}
        ~Page() override { *deleted = true; }
    };

    WModelessDialog form;
    // Held by pointer so that a test can delete the control while the form remains.
    std::unique_ptr<WTabControl> tabs;
};

TEST_F(WTabControlTest, DeletesTheWindowsItOwns)
{
    bool ownedDeleted = false;
    bool lentDeleted = false;
    Page lent(&lentDeleted);
    tabs->SetTabWindow(0, new Page(&ownedDeleted), true, true, true);
    // The last argument lends the page: it lives on the stack, so the control must not delete it.
    tabs->SetTabWindow(1, &lent, true, true, false);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->GetTabWindow(1), &lent);
    tabs.reset();
    EXPECT_TRUE(ownedDeleted);
    EXPECT_FALSE(lentDeleted);
}

TEST_F(WTabControlTest, ReplacingAnOwnedWindowHandsItBack)
{
    bool deleted = false;
    auto* page = new Page(&deleted);
    tabs->SetTabWindow(0, page, true, true, true);
    tabs->SetTabWindow(0, nullptr, true, true, false);
    EXPECT_EQ(tabs->GetTabWindow(0), nullptr);
    tabs.reset();
    EXPECT_FALSE(deleted) << "handed back, no longer owned";
    delete page;
    EXPECT_TRUE(deleted);
}

TEST_F(WTabControlTest, RefusesTabsOutOfRange)
{
    bool deleted = false;
    Page page(&deleted);
    // With two tabs the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_FALSE(tabs->SetTabWindow(2, &page, true, true, false));
    EXPECT_FALSE(tabs->InsertTab(5, "Far"));
    EXPECT_EQ(tabs->GetTabWindow(-1), nullptr);
    EXPECT_EQ(tabs->GetTabCount(), 2);
}

} // namespace
