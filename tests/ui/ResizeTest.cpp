/*
 * Opens a form in a native window, changes its client size and compares the controls' native
 * rectangles with those noted beforehand. The fixture loads the controls, sets their factors and
 * stores the starting rectangles; the tests then go through ResizeBy, which carries the requested
 * size from one call to the next.
 */
#include "GuiTest.hpp"
#include "TestForms.hpp"

#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WListView.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// The form of ID_Resizing with its controls: "Half" moves by 50 %, "Whole" by 100 %, the list
// grows by 100 % both ways and "Still" has no factors.
class Resizing : public testing::Test {
protected:
    ModelessForm form;
    WCommandButton half;
    WCommandButton whole;
    WListView list;
    WCommandButton still;
    wxRect halfAt, wholeAt, listAt, stillAt;
    wxSize client;

    void SetUp() override
    {
        ASSERT_TRUE(form.Open("ID_Resizing"));
        form.Show(true);
        half.LoadWindow(&form, 301);
        whole.LoadWindow(&form, 302);
        list.LoadWindow(&form, 303);
        still.LoadWindow(&form, 304);
        half.SetResizeFactors(50, 0, 0, 0);
        whole.SetResizeFactors(100, 0, 0, 0);
        list.SetResizeFactors(0, 0, 100, 100);
        client = form.GetClientNative()->GetSize();
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return form.GetNative()->IsShownOnScreen(); }));
        // The starting rectangles are the baseline for every expectation, so they are read only
        // after the form is on screen.
        halfAt = Rect(half);
        wholeAt = Rect(whole);
        listAt = Rect(list);
        stillAt = Rect(still);
    }

    static wxRect Rect(const WWindow& window) { return window.GetNative()->GetRect(); }

    void ResizeBy(int dx, int dy)
    {
        client += wxSize(dx, dy);
        ASSERT_TRUE(GuiTest::ResizeClient(form.GetNative(), form.GetClientNative(), client.x, client.y));
    }
};

TEST_F(Resizing, MovesAndGrowsControlsByTheirFactors)
{
    ResizeBy(100, 40);
    EXPECT_EQ(Rect(half), wxRect(halfAt.x + 50, halfAt.y, halfAt.width, halfAt.height));
    EXPECT_EQ(Rect(whole), wxRect(wholeAt.x + 100, wholeAt.y, wholeAt.width, wholeAt.height));
    EXPECT_EQ(Rect(list), wxRect(listAt.x, listAt.y, listAt.width + 100, listAt.height + 40));
    EXPECT_EQ(Rect(still), stillAt);
}

TEST_F(Resizing, OnePixelStepsAddUp)
{
    // Half of one pixel does not move the control yet; the second step brings the total to 2 * 50
    // % = 1. Rounding each step down separately would give 0 + 0.
    ResizeBy(1, 0);
    EXPECT_EQ(Rect(half).x, halfAt.x);
    ResizeBy(1, 0);
    EXPECT_EQ(Rect(half).x, halfAt.x + 1);
}

TEST_F(Resizing, GrowingAndShrinkingBackRestoresEveryControl)
{
    ResizeBy(3, 0);
    ResizeBy(-3, 0);
    EXPECT_EQ(Rect(half), halfAt);
    EXPECT_EQ(Rect(whole), wholeAt);
    EXPECT_EQ(Rect(list), listAt);
}

TEST_F(Resizing, WidthHeldAtZeroIsRestoredExactly)
{
    // Twenty pixels more than the list has, so its computed width is -20 and is held at 0. Growing
    // again from that 0 would end 20 pixels too wide.
    const int narrower = listAt.width + 20;
    ResizeBy(-narrower, 0);
    EXPECT_EQ(Rect(list).width, 0);
    ResizeBy(narrower, 0);
    EXPECT_EQ(Rect(list), listAt);
}

} // namespace
