/*
 * Drives the controls of the main parts form, a status bar, message boxes and the busy cursor, and
 * compares what the wrapper classes answer with what the native wx or GTK widget underneath holds.
 * Every form test gets a newly opened form, so texts added or a cancel button set in one test do
 * not reach the next. Pointer and key sequences are played through XInput, while UserInput::Key
 * hands a single key to a given window. A message box blocks its caller, so its ModalScript has to
 * exist before the call and answers the box from inside it.
 */
#include "MainPartsFixture.hpp"
#include "ModalScript.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/windows/WBusyCursor.hpp"

#include <X11/keysym.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

namespace {

using MainControlsTest = MainPartsFixture;

// Seven words: with one more inserted in front of them the list has 8 items, the last at index 7.
const char* const operators[] = {"copy", "add", "sub", "mul", "div", "xps", "inv"};

TEST_F(MainControlsTest, TheDropDownListChoosesByText)
{
    for (const char* word : operators)
        ops.AddString(word);
    // An explicit index inserts and shifts the rest: "copy" moves from 0 to 1 and "inv" from 6 to
    // 7.
    EXPECT_EQ(ops.AddString("first", 0), 0);
    EXPECT_EQ(ops.GetCount(), 8);
    EXPECT_EQ(ops.GetString(0), "first");
    EXPECT_EQ(ops.GetString(1), "copy");
    EXPECT_EQ(ops.GetString(7), "inv");
    // An index on either side of 0 to 7 gives an empty string rather than an error.
    EXPECT_EQ(ops.GetString(8), "");
    EXPECT_EQ(ops.GetString(-1), "");
    EXPECT_EQ(ops.GetText(), "");

    auto* choice = static_cast<wxChoice*>(ops.GetNative());
    EXPECT_TRUE(ops.SetText("mul"));
    // "mul" is at 3 in the array and at 4 here, because "first" stands before it.
    EXPECT_EQ(choice->GetSelection(), 4);
    EXPECT_EQ(ops.GetText(), "mul");
    // The whole text has to match, case included, and a failed call leaves the earlier choice in
    // place.
    EXPECT_FALSE(ops.SetText("Mul"));
    EXPECT_FALSE(ops.SetText("mu"));
    EXPECT_EQ(ops.GetText(), "mul");
    // The empty text counts as success although no item has it: it takes the selection away.
    EXPECT_TRUE(ops.SetText(""));
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(ops.GetText(), "");

    const wxRect before = choice->GetRect();
    // The call reports success, yet the rectangle of the closed control must stay as it was.
    EXPECT_TRUE(ops.SetHeight(125));
    EXPECT_EQ(choice->GetRect(), before);
}

TEST_F(MainControlsTest, EscClosesOnlyTheOpenDropDownList)
{
    for (const char* word : operators)
        ops.AddString(word);
    ops.SetText("add");
    // Esc now clicks this button, so an Esc that got past the open list would show up in
    // quitClicks.
    quit.SetCancel(true);
    GtkComboBox* combo = GTK_COMBO_BOX(ops.GetNative()->GetHandle());
    const auto shown = [combo] {
        gboolean up = FALSE;
        g_object_get(combo, "popup-shown", &up, nullptr);
        return up == TRUE;
    };
    const wxPoint at = XInput::OnScreen(ops.GetNative(), wxPoint(10, ops.GetNative()->GetSize().y / 2));
    ASSERT_TRUE(XInput().MoveTo(at).Press().Release().Pause(300).Play());
    ASSERT_TRUE(GuiTest::WaitUntil(shown));
    ASSERT_TRUE(XInput().Key(XK_Escape).Pause(200).Play());
    EXPECT_TRUE(GuiTest::WaitUntil([&] { return !shown(); }));
    EXPECT_EQ(quitClicks, 0);
    EXPECT_EQ(ops.GetText(), "add");
    // With the list closed the same key does reach the cancel button, which proves that the 0
    // above came from the list taking the key.
    UserInput::Key(frame, GDK_KEY_Escape);
    EXPECT_EQ(quitClicks, 1);
}

TEST_F(MainControlsTest, AnAutoSizedPictureButtonIsFourPixelsLargerThanTheSystemIcon)
{
    const wxPoint corner = picture.GetNative()->GetPosition();
    ASSERT_TRUE(picture.SetPicture(WIcon(100, &UiTestResources())));
    // A picture that cannot be loaded is refused and must not disturb the one already set, whose
    // bitmap is checked below.
    EXPECT_FALSE(picture.SetPicture(WIcon(4242, &UiTestResources())));
    ASSERT_TRUE(picture.SetAutoSize(true));
    GuiTest::Pump();
    const wxSize icon(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y));
    // Four pixels in all for each direction, not for each side: a 32 by 32 icon gives a 36 by 36
    // button.
    EXPECT_EQ(picture.GetNative()->GetSize(), icon + wxSize(4, 4));
    EXPECT_EQ(picture.GetNative()->GetPosition(), corner);
    const wxBitmap shown = static_cast<wxButton*>(picture.GetNative())->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(shown.GetSize(), icon);
}

TEST_F(MainControlsTest, TheStatusBarShowsItsPartsAlongTheBottom)
{
    auto* bar = new WStatusBar;
    ASSERT_TRUE(bar->Create(&form, PixelRect(), WString(), 0x50000103, 0, 0));
    form.SetStatusBar(bar);
    auto* native = static_cast<wxStatusBar*>(bar->GetNative());
    EXPECT_TRUE(native->HasFlag(wxSTB_SIZEGRIP));
    const wxWindow* client = form.GetClientNative();
    // GetBottom is the last row inside the rectangle, so one is added to compare it with a height.
    EXPECT_EQ(native->GetRect().GetBottom() + 1, client->GetClientSize().y);
    EXPECT_EQ(native->GetSize().x, client->GetClientSize().x);

    ASSERT_TRUE(bar->SetSimple(false));
    // These are right edges measured from the left end of the bar, not widths: part 1 runs from
    // 120 to 240.
    const WInt edges[] = {120, 240};
    ASSERT_TRUE(bar->SetParts(2, edges));
    EXPECT_TRUE(bar->SetText(0, "p1", 0));
    EXPECT_TRUE(bar->SetText(1, "p2", 0));
    // With two parts the valid indexes are 0 and 1.
    EXPECT_FALSE(bar->SetText(2, "p3", 0));
    EXPECT_EQ(native->GetFieldsCount(), 2);
    EXPECT_EQ(native->GetStatusText(0), "p1");
    EXPECT_EQ(native->GetStatusText(1), "p2");
    EXPECT_EQ(bar->GetText(1), "p2");
    wxRect field;
    native->GetFieldRect(1, field);
    EXPECT_NEAR(field.GetRight(), 240, 4);
    EXPECT_EQ(native->GetStatusStyle(0), wxSB_SUNKEN);
    bar->SetText(1, "flat", WStatusBar::NoBorders);
    EXPECT_EQ(native->GetStatusStyle(1), wxSB_FLAT);

    // Simple mode shows a single field; leaving it has to bring back both parts together with
    // their texts.
    ASSERT_TRUE(bar->SetSimple(true));
    EXPECT_EQ(native->GetFieldsCount(), 1);
    bar->SetSimple(false);
    EXPECT_EQ(native->GetFieldsCount(), 2);
    EXPECT_EQ(native->GetStatusText(0), "p1");
    EXPECT_FALSE(bar->SetParts(0, edges));
    EXPECT_EQ(form.GetStatusBar(), bar);
}

TEST(MessageBoxes, InfoShowsItsFormattedTextWithTheInformationIconAndOK)
{
    int buttons = 0;
    bool icon = false;
    wxString caption;
    ModalScript script({[&](wxWindow* box) {
        caption = box->GetLabel();
        // The controls are not direct children of the box but sit in its first child.
        for (wxWindow* child : box->GetChildren().front()->GetChildren()) {
            buttons += dynamic_cast<wxButton*>(child) != nullptr;
            icon = icon || dynamic_cast<wxStaticBitmap*>(child) != nullptr;
        }
        UserInput::Key(box, GDK_KEY_Return);
    }});
    EXPECT_EQ(WMessageBox::Info(nullptr, "Matrix Operation", "Operation needs %s parameters.", "two"),
              WMessageBox::ResultOK);
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_EQ(caption, "Matrix Operation");
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(icon);
}

TEST(MessageBoxes, EnterInAYesNoBoxAnswersYes)
{
    ModalScript script({[](wxWindow* box) { UserInput::Key(box, GDK_KEY_Return); }});
    EXPECT_EQ(WMessageBox::Message(nullptr, "Are you sure you want to delete Matrix\nA ()", "Matrix Manipulation",
                                   WMessageBox::YesNo),
              WMessageBox::ResultYes);
}

TEST(BusyCursor, ShowsTheBusyPointerWhileItLives)
{
    // Checked first, because a busy cursor left over from elsewhere would make the check inside
    // the block pass for nothing.
    EXPECT_FALSE(wxIsBusy());
    {
        WBusyCursor busy;
        EXPECT_TRUE(wxIsBusy());
    }
    EXPECT_FALSE(wxIsBusy());
}

} // namespace
