#include "GuiTest.hpp"
#include "TestForms.hpp"
#include "UserInput.hpp"

#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/controls/WUpDown.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/textctrl.h>

namespace {

// Counts the events a handler table would see.
struct Counter : WObject {
    int changes = 0;
    int afterProcessing = 0;

    WBool Changed(WObject*, WEventData*)
    {
        ++changes;
        return false;
    }
    WBool Processed(WObject*, WEventData*)
    {
        ++afterProcessing;
        return false;
    }
};

// The test form's number box with the spinner beside it: set-buddy-integer, align right and
// arrow keys, without wrap.
class UpDownTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open("ID_Controls"));
        ASSERT_TRUE(box.LoadWindow(&form, 207));
        ASSERT_TRUE(spinner.LoadWindow(&form, 215));
        ASSERT_TRUE(spinner.SetBuddy(&box));
        spinner.SetRange(WRange(1, 20));
        box.AddEventHandler(ChangeEvent, &counter, WHandler(&Counter::Changed));
        spinner.AddEventHandler(AfterProcessingEvent, &counter, WHandler(&Counter::Processed));
    }

    void ClickArrow(bool up)
    {
        wxWindow* native = spinner.GetNative();
        const wxSize size = native->GetClientSize();
        UserInput::Click(native, wxPoint(size.x / 2, up ? size.y / 4 : size.y * 3 / 4));
    }

    ModelessForm form;
    WTextBox box;
    WUpDown spinner;
    Counter counter;
};

TEST_F(UpDownTest, SetPositionWritesTheBuddyWithoutAChangeEvent)
{
    EXPECT_TRUE(spinner.SetPosition(7));
    EXPECT_EQ(box.GetText(), "7");
    EXPECT_EQ(spinner.GetPosition(), 7);
    EXPECT_EQ(counter.changes, 0);
}

TEST_F(UpDownTest, AClickStepsFromTheBuddysNumberAndReportsItsProcessing)
{
    box.SetText("12");
    ClickArrow(true);
    EXPECT_EQ(box.GetText(), "13");
    EXPECT_EQ(spinner.GetPosition(), 13);
    EXPECT_EQ(counter.changes, 0) << "the spinner's writes are not user edits";
    EXPECT_GT(counter.afterProcessing, 0);
}

TEST_F(UpDownTest, WithoutWrapItStopsAtTheEndOfItsRange)
{
    box.SetText("20");
    ClickArrow(true);
    EXPECT_EQ(box.GetText(), "20");
    box.SetText("1");
    ClickArrow(false);
    EXPECT_EQ(box.GetText(), "1");
}

TEST_F(UpDownTest, ABuddyTextOutsideTheRangeLeavesThePositionToStepFrom)
{
    spinner.SetPosition(5);
    for (const char* text : {"", "0", "99"}) {
        box.SetText(text);
        ClickArrow(true);
        EXPECT_EQ(box.GetText(), "6") << text;
        spinner.SetPosition(5);
    }
}

TEST_F(UpDownTest, TheUpAndDownKeysInTheBuddyStepIt)
{
    box.SetText("4");
    UserInput::ClickIntoBox(box.GetNative());
    UserInput::Key(form.GetNative(), GDK_KEY_Down);
    EXPECT_EQ(box.GetText(), "3");
    EXPECT_EQ(counter.changes, 0);
    UserInput::ClickIntoBox(box.GetNative());
    UserInput::Type(form.GetNative(), "5");
    EXPECT_EQ(box.GetText(), "35");
    EXPECT_EQ(counter.changes, 1) << "typing is a user edit";
}

// The box's text area holds the widest number of the range at the box's template size, in the
// narrow face or without padding where the form's font is too wide for it.
TEST_F(UpDownTest, TheBuddyShowsTheWidestNumberOfTheRangeInFull)
{
    wxWindow* const native = box.GetNative();
    GtkEntry* const entry = GTK_ENTRY(native->GetHandle());
    const int width = native->GetSize().x;
    for (const WLong top : {20, 9999, 99999}) {
        spinner.SetRange(WRange(1, top));
        spinner.SetPosition(top);
        const wxFont font = native->GetFont();
        int textWidth = 0;
        native->GetTextExtent(std::to_string(top), &textWidth, nullptr, nullptr, nullptr, &font);
        GdkRectangle area{0, 0, 0, 0};
        // The box has its size once GTK has allocated it; the theme then eases a change of
        // padding in over a few frames.
        GuiTest::WaitUntil(
            [&] {
                gtk_entry_get_text_area(entry, &area);
                return gtk_widget_get_allocated_width(native->GetHandle()) == width && textWidth <= area.width;
            },
            2000);
        EXPECT_LE(textWidth, area.width) << top << " in " << font.GetFaceName().utf8_string();
        EXPECT_EQ(gtk_widget_get_allocated_width(native->GetHandle()), width) << top;
    }
}

} // namespace
