/*
 * Opens the program's main window on a real X display and checks its controls, scaling, popup
 * menu, keys, tool tips and closing. The tests reach the window through form and look controls up
 * by their template names. Input tests play X events and attach a Recorder to menu items or a
 * button, so they learn what was chosen without the program acting on it. Layout tests take
 * rectangles before a resize and compare them with those after it, so they expect changes and not
 * fixed positions.
 */
#include "MainWindowTest.hpp"
#include "XInput.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/forms/FormNative.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <map>
#include <string>
#include <vector>

namespace {

// BS_BITMAP: a picture button, which sizes itself to its picture.
constexpr std::uint32_t imageButtonStyle = 0x80;

// A handler target that records the sources it hears from and takes the event, so the program's
// own handler of it does not run.
class Recorder : public WObject {
public:
    // Sources in the order their events arrived, a source appearing once for each event. Tests
    // cast entries to WMenuItem without a check, which holds only while the recorder listens to
    // nothing but menu items with a command id.
    std::vector<WObject*> heard;

    // One recorder can listen to many sources, because the handler is told which of them sent the
    // event.
    void Listen(WEventGenerator* source, WEventID event)
    {
        source->AddEventHandler(event, this, WHandler(&Recorder::Heard));
    }

private:
    // The true result is what takes the event. A chosen Delete or a click on Quit therefore leaves
    // the matrices and the window as they were, and the test can go on with them.
    WBool Heard(WObject* source, WEventData*)
    {
        heard.push_back(source);
        return true;
    }
};

// The main window opened as the program opens it, the start-up help cancelled, with its
// controls' places in reach.
class OpenMainWindow : public MainWindowTest {
protected:
    // The rectangles are copies, so a later resize does not alter a snapshot, and two snapshots
    // compare equal only if every control has the same place and size.
    std::map<std::string, wxRect> Rects()
    {
        std::map<std::string, wxRect> rects;
        for (const auto& [name, control] : form->Controls())
            rects[name] = control->GetNative()->GetRect();
        return rects;
    }
    // Reads the client size anew at every call, so calls add up: +1, +1 and -2 end at the starting
    // width. A negative dx narrows the window, and the height asked for is the present one.
    bool WidenBy(int dx)
    {
        const wxSize client = form->GetClientNative()->GetSize();
        return GuiTest::ResizeClient(form->GetNative(), form->GetClientNative(), client.x + dx, client.y);
    }
    wxRect Rect(const std::string& name) { return form->Controls().at(name)->GetNative()->GetRect(); }
};

TEST_F(OpenMainWindow, BindsAllItsControlsToTheTemplateInOrder)
{
    const std::map<std::string, WControl*> controls = form->Controls();
    ASSERT_EQ(controls.size(), 35u);
    for (const auto& [name, control] : controls) {
        // The null checks are assertions, not expectations, because the lines after them
        // dereference both pointers.
        ASSERT_NE(control, nullptr) << name;
        ASSERT_NE(control->GetNative(), nullptr) << name << " is bound";
        EXPECT_EQ(control->GetNative()->GetParent(), form->GetClientNative()) << name;
        EXPECT_EQ(control->GetName(), WString(name));
    }
    // Starting from 0 also demands positive ids, and the strict comparison below rules out two
    // controls sharing one.
    int previous = 0;
    for (const wxWindow* child : form->GetClientNative()->GetChildren()) {
        // Native children that belong to no WControl have no place in the template's order and are
        // passed over.
        if (!dynamic_cast<WControl*>(WindowOf(child)))
            continue;
        EXPECT_GT(child->GetId(), previous) << "tab order is id order";
        previous = child->GetId();
    }
    EXPECT_EQ(form->GetName(), WString("FormMain"));
    EXPECT_EQ(form->GetFrameNative()->GetTitle(), "Zelkora - Matrix Calculator");
    EXPECT_NE(form->GetStatusBar(), nullptr);
    EXPECT_FALSE(form->GetFrameNative()->GetIcons().IsEmpty()) << "icon 106";
}

// The template's layout scaled as a whole: one factor per axis, the one that takes the
// template's area to the client area, places and sizes every control (within rounding). A
// status bar that took room from the client area would break the vertical factor.
TEST_F(OpenMainWindow, PlacesControlsAtTheirDialogUnitPositions)
{
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog("ID_FormMain");
    ASSERT_NE(dialog, nullptr);
    const wxSize client = form->GetClientNative()->GetSize();
    // The factor is measured from the open window, in double so that the division keeps its
    // fraction. A client area 600 pixels wide over a template of 400 units would give 1.5, and a
    // control at x = 10 would have to be at 15, give or take 2.
    const double sx = double(client.x) / dialog->rect.cx;
    const double sy = double(client.y) / dialog->rect.cy;
    EXPECT_GT(sx, 1.0) << "a dialog unit is more than a pixel at 8 points";
    EXPECT_GT(sy, 1.0);
    constexpr double rounding = 2.0;
    for (const DialogControl& control : dialog->controls) {
        // The control id is the link between a template entry and its native window.
        const wxWindow* native = form->GetClientNative()->FindWindow(control.id);
        ASSERT_NE(native, nullptr) << control.id;
        const wxRect at = native->GetRect();
        EXPECT_NEAR(at.x, control.rect.x * sx, rounding) << control.id;
        EXPECT_NEAR(at.y, control.rect.y * sy, rounding) << control.id;
        // Only the position is checked for these two kinds. A picture button takes its size from
        // its picture, and the height a template gives a combo box covers its drop-down list, not
        // the closed box.
        const bool pictureButton = control.windowClass == "BUTTON" && (control.style & imageButtonStyle);
        if (control.windowClass != "COMBOBOX" && !pictureButton) {
            EXPECT_NEAR(at.width, control.rect.cx * sx, rounding) << control.id;
            EXPECT_NEAR(at.height, control.rect.cy * sy, rounding) << control.id;
        }
    }
}

TEST_F(OpenMainWindow, OpensCentredOnTheWorkArea)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect window = form->GetNative()->GetRect();
    // Whole-number halving can shift each centre by half a pixel, hence the tolerance of 1. An 801
    // pixel wide window counts as 400 to its middle.
    EXPECT_NEAR(window.x + window.width / 2, area.x + area.width / 2, 1);
    EXPECT_NEAR(window.y + window.height / 2, area.y + area.height / 2, 1);
}

TEST_F(OpenMainWindow, WideningMovesAndGrowsControlsByTheirFactors)
{
    std::map<std::string, wxRect> before;
    for (const auto& [name, control] : form->Controls())
        before[name] = control->GetNative()->GetRect();
    const wxSize client = form->GetClientNative()->GetSize();
    // 100 and 40 make every expected share a whole number: a quarter of 100 is 25 and a half is
    // 50, so no fraction of a pixel is left over to blur the comparison.
    ASSERT_TRUE(GuiTest::ResizeClient(form->GetNative(), form->GetClientNative(), client.x + 100, client.y + 40));

    // Each entry is the change in x, y, width and height. textb_B moves by 50 and grows by 50, so
    // its right edge follows the window's by the full 100. Only lv_1 and groupb_5 take the 40
    // pixels of height, and nothing moves down.
    const std::map<std::string, wxRect> change = {
        {"cb_eval", {50, 0, 0, 0}},        {"cb_show_A", {50, 0, 0, 0}},   {"cb_clear_A", {50, 0, 0, 0}},
        {"label_8", {50, 0, 0, 0}},        {"label_2", {50, 0, 0, 0}},     {"label_4", {50, 0, 0, 0}},
        {"cb_show_B", {100, 0, 0, 0}},     {"cb_1", {100, 0, 0, 0}},       {"pictbttn_quit", {100, 0, 0, 0}},
        {"pictbttn_help", {100, 0, 0, 0}}, {"label_5", {100, 0, 0, 0}},    {"label_11", {100, 0, 0, 0}},
        {"label_12", {100, 0, 0, 0}},      {"textb_A", {0, 0, 50, 0}},     {"groupb_1", {0, 0, 50, 0}},
        {"groupb_3", {0, 0, 50, 0}},       {"textb_B", {50, 0, 50, 0}},    {"groupb_2", {50, 0, 50, 0}},
        {"groupb_4", {50, 0, 50, 0}},      {"checkbox_1", {50, 0, 50, 0}}, {"combo_ops", {25, 0, 25, 0}},
        {"label_3", {0, 0, 25, 0}},        {"lv_1", {0, 0, 100, 40}},      {"groupb_5", {0, 0, 100, 40}},
    };
    for (const auto& [name, control] : form->Controls()) {
        const wxRect was = before[name];
        const auto found = change.find(name);
        // A control that the table does not name gets an empty rectangle, all zeros, and so must
        // not have changed at all.
        const wxRect by = found == change.end() ? wxRect() : found->second;
        EXPECT_EQ(control->GetNative()->GetRect(),
                  wxRect(was.x + by.x, was.y + by.y, was.width + by.width, was.height + by.height))
            << name;
    }
}

TEST_F(OpenMainWindow, DeletingTheObjectWithItsWindowOpenDestroysTheWindowFirst)
{
    WControl* const list = form->Controls().at("lv_1");
    // Shows that the link exists while the window is open. Without this the null result at the end
    // would prove nothing.
    ASSERT_EQ(WindowOf(list->GetNative()), list);
    const wxWindow* listNative = list->GetNative();
    delete form;
    // The object is gone, so nothing after this point may reach it through form.
    form = nullptr;
    EXPECT_EQ(WindowOf(listNative), nullptr) << "the destroy handler deleted the controls";
}

// The close box on the main window, and on a window of the same class that is not the main one.
class ClosingTheWindow : public OpenMainWindow, public testing::WithParamInterface<bool> {};

TEST_P(ClosingTheWindow, DestroysItWithItsControlsAndQuitsOnlyForTheMainWindow)
{
    const bool isMainWindow = GetParam();
    // With no main form set, the open window counts as an ordinary one, and closing it must not
    // end the message loop.
    if (!isMainWindow)
        SetMainForm(nullptr);
    GuiTest::PressCloseBox(form->GetNative());
    // The close is carried out by the event loop, so the test waits for the native window to go.
    // The form object itself outlives it, which is why its members can still be read below.
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    for (const auto& [name, control] : form->Controls())
        EXPECT_EQ(control, nullptr) << name << " deleted by the destroy handler";
    EXPECT_EQ(form->GetStatusBar(), nullptr) << "the platform's destroy handler ran after the form's";
    // Tells the two cases apart and ends the loop in both. Closing the main window has already
    // asked to quit with 0, so the loop returns 0. Otherwise the loop runs on until this deferred
    // call ends it with 7.
    GuiTest::Later([] { application.Quit(7); });
    EXPECT_EQ(static_cast<WInt>(application.MessageLoop().wParam), isMainWindow ? 0 : 7);
}

INSTANTIATE_TEST_SUITE_P(MainOrNot, ClosingTheWindow, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "MainWindow" : "AnotherWindow";
});

TEST_F(OpenMainWindow, ThePopupHoldsItsMembersWithTheirKeyLabels)
{
    ASSERT_NE(form->popup_1, nullptr);
    for (const auto& [member, commandId] : form->PopupMembers()) {
        ASSERT_NE(member, nullptr) << commandId;
        // A command id of 0 marks a member that only has to exist. The cast is unchecked, so a
        // nonzero id is what vouches that the member is a WMenuItem.
        if (commandId) {
            EXPECT_EQ(static_cast<WMenuItem*>(member)->GetCommandId(), commandId);
        }
    }
    // Captions are compared character by character. The part after the tab is the key label shown
    // beside the item.
    const std::pair<WInt, const char*> texts[] = {
        {10001, "Zero Matrix\tCtrl+0"},
        {10002, "Identiry Matrix\tCtrl+1"},
        {10003, "Ranfom Matrix\tCtrl+`"},
        {10006, "Small Icons\tF5"},
        {10007, "Large Icons\tF6"},
        {10008, "List\tF7"},
        {10009, "Report\tF8"},
        {10012, "All\tCtrl+A"},
        {10013, "None\tCtrl+N"},
        {10014, "Invert\tCtrl+I"},
        {10017, "Addition\t+"},
        {10018, "Subtract\t-"},
        {10019, "Multiply\t*"},
        {10020, "Divide"},
        {10021, "Transpose"},
        {10022, "Invert"},
        {10024, "Clear\tCtrl+C"},
        {10025, "Rename\tAlt+F2"},
        {10026, "Delete\tAlt+F9"},
        {10028, "Properties\tAlt+F10"},
    };
    for (const auto& [commandId, text] : texts) {
        WMenuItem* item = form->Item(commandId);
        ASSERT_NE(item, nullptr) << commandId;
        EXPECT_EQ(item->GetText(), WString(text));
        // Of the items in this table, 10028 alone is the default and 10009 alone is checked.
        EXPECT_EQ(item->GetDefault(), commandId == 10028) << commandId;
        EXPECT_EQ(item->GetChecked(), commandId == 10009) << commandId;
    }
}

// The keys of the accelerator table, pressed on the real keyboard with the focus on a control.
struct KeyCase {
    unsigned long key;
    // Keys held down while key is pressed; empty for a key pressed alone.
    std::vector<unsigned long> modifiers;
    WInt commandId;
};

TEST_F(OpenMainWindow, EachKeyChoosesItsItemWhereverTheFocusIs)
{
    // Items 10020 to 10022 have no key label and so are absent here. The signs +, - and * are
    // pressed on the keypad.
    const KeyCase keys[] = {
        {XK_0, {XK_Control_L}, 10001},
        {XK_1, {XK_Control_L}, 10002},
        {XK_grave, {XK_Control_L}, 10003},
        {XK_F5, {}, 10006},
        {XK_F6, {}, 10007},
        {XK_F7, {}, 10008},
        {XK_F8, {}, 10009},
        {XK_a, {XK_Control_L}, 10012},
        {XK_n, {XK_Control_L}, 10013},
        {XK_i, {XK_Control_L}, 10014},
        {XK_KP_Add, {}, 10017},
        {XK_KP_Subtract, {}, 10018},
        {XK_KP_Multiply, {}, 10019},
        {XK_c, {XK_Control_L}, 10024},
        {XK_F2, {XK_Alt_L}, 10025},
        {XK_F9, {XK_Alt_L}, 10026},
        {XK_F10, {XK_Alt_L}, 10028},
    };
    Recorder recorder;
    for (const auto& [member, commandId] : form->PopupMembers())
        if (commandId)
            recorder.Listen(member, ClickEvent);
    for (WWindow* focus : {static_cast<WWindow*>(form->lv_1), static_cast<WWindow*>(form->textb_A)}) {
        for (const KeyCase& key : keys) {
            // Emptied before each key, so that a count of exactly 1 shows that this key chose an
            // item, and did not choose it twice.
            recorder.heard.clear();
            focus->SetFocus();
            GuiTest::PumpFor(20);
            XInput input;
            input.MoveTo(XInput::OnScreen(form->GetClientNative(), {5, 5})).Key(key.key, key.modifiers).Pause(50);
            ASSERT_TRUE(input.Play());
            GuiTest::PumpFor(20);
            ASSERT_EQ(recorder.heard.size(), 1u) << key.commandId << " on " << focus->GetName().Std();
            EXPECT_EQ(static_cast<WMenuItem*>(recorder.heard[0])->GetCommandId(), key.commandId);
        }
    }
}

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Home, End, the arrows and the keypad's + work on the text of
// an in-place rename; Alt+F9 still chooses its item meanwhile; once Enter has ended the edit,
// Ctrl+A and Ctrl+C choose theirs again.
TEST_F(OpenMainWindow, TheKeysThatEditTextWorkOnAnInPlaceEditAndChooseTheirItemsAfterIt)
{
    List(2, 2, "A");
    WInt renamed = List(2, 2, "B");
    Recorder recorder;
    for (const auto& [member, commandId] : form->PopupMembers())
        if (commandId)
            recorder.Listen(member, ClickEvent);
    auto* list = dynamic_cast<wxListCtrl*>(form->lv_1->GetNative());
    form->RenameMatrix(renamed);
    // The edit control appears only once events have run. Its pointer is kept so that later checks
    // can tell this same edit from one that was ended and started again.
    ASSERT_TRUE(Eventually([&] { return list->GetEditControl() != nullptr; }));
    wxTextCtrl* const editor = list->GetEditControl();
    const wxPoint inWindow = XInput::OnScreen(form->GetClientNative(), {5, 5});
    XInput editing;
    // Starting from "B": it is copied, + makes "B+", and pasting at Home makes "BB+". Right passes
    // the second B, Shift+End selects the + and Ctrl+X cuts it, leaving "BB". Left goes between
    // the two and the paste gives "B+B". The pauses leave time for the clipboard, which X hands
    // over asynchronously.
    editing.MoveTo(inWindow)
        .Key(XK_a, {XK_Control_L})
        .Key(XK_c, {XK_Control_L})
        .Key(XK_End)
        .Key(XK_KP_Add)
        .Key(XK_Home)
        .Key(XK_v, {XK_Control_L})
        .Pause(100)
        .Key(XK_Right)
        .Key(XK_End, {XK_Shift_L})
        .Key(XK_x, {XK_Control_L})
        .Key(XK_Left)
        .Key(XK_v, {XK_Control_L})
        .Pause(100);
    ASSERT_TRUE(editing.Play());
    GuiTest::PumpFor(50);
    ASSERT_EQ(list->GetEditControl(), editor) << "a key ended the edit";
    EXPECT_EQ(editor->GetValue().utf8_string(), "B+B");
    EXPECT_TRUE(recorder.heard.empty()) << "a key that edits text chose an item";
    EXPECT_EQ(form->lv_1->GetSelectedCount(), 0);

    XInput otherKey;
    otherKey.MoveTo(inWindow).Key(XK_F9, {XK_Alt_L}).Pause(50);
    ASSERT_TRUE(otherKey.Play());
    GuiTest::PumpFor(20);
    // The recorder takes the Delete event, so the matrix stays and its edit can still be open at
    // the next check.
    EXPECT_EQ(recorder.heard, std::vector<WObject*>{form->Item(10026)});
    EXPECT_EQ(list->GetEditControl(), editor);

    recorder.heard.clear();
    XInput afterEdit;
    // The wait inside the script holds Ctrl+A back until Enter has ended the edit. Sent sooner, it
    // could still reach the text and choose no item.
    afterEdit.MoveTo(inWindow)
        .Key(XK_Return)
        .WaitFor([list] { return list->GetEditControl() == nullptr; })
        .Key(XK_a, {XK_Control_L})
        .Key(XK_c, {XK_Control_L})
        .Pause(50);
    ASSERT_TRUE(afterEdit.Play());
    GuiTest::PumpFor(20);
    EXPECT_EQ(NameAt(renamed), "B+B");
    EXPECT_EQ(recorder.heard, (std::vector<WObject*>{form->Item(10012), form->Item(10024)}));
}

TEST_F(OpenMainWindow, RightClickingTheListShowsThePopupEndingInProperties)
{
    Recorder recorder;
    recorder.Listen(form->Item(10028), ClickEvent);
    wxWindow* list = form->lv_1->GetNative();
    const wxSize size = list->GetClientSize();
    XInput input;
    // After the right click (button 3) nothing in the popup is selected, so Up wraps round to the
    // last item and Return chooses it. Hearing 10028 thus shows both that the popup opened and
    // that this item ends it.
    input.MoveTo(XInput::OnScreen(list, {size.x / 2, size.y / 2}))
        .Press(3)
        .Release(3)
        .Pause(300)
        .Key(XK_Up)
        .Pause(100)
        .Key(XK_Return)
        .Pause(100);
    ASSERT_TRUE(input.Play());
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return !recorder.heard.empty(); }));
    EXPECT_EQ(recorder.heard, std::vector<WObject*>{form->Item(10028)});
}

TEST_F(OpenMainWindow, EscClicksQuitAndNoButtonIsTheDefault)
{
    EXPECT_EQ(form->GetDefaultButton(), nullptr);
    EXPECT_EQ(form->GetCancelButton(), form->pictbttn_quit);
    Recorder recorder;
    // The recorder takes the click, so the window stays open for the checks. The focus goes to the
    // list to show that Esc works away from the button.
    recorder.Listen(form->pictbttn_quit, ClickEvent);
    form->lv_1->SetFocus();
    XInput input;
    input.MoveTo(XInput::OnScreen(form->GetClientNative(), {5, 5})).Key(XK_Escape).Pause(50);
    ASSERT_TRUE(input.Play());
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return !recorder.heard.empty(); }));
    EXPECT_EQ(recorder.heard, std::vector<WObject*>{form->pictbttn_quit});
}

TEST_F(OpenMainWindow, OnlyFiveControlsHaveToolTips)
{
    const std::map<std::string, std::string> tips = {
        {"cb_eval", "Equals. Performs calculation"},
        {"textb_A", "First operand Slot. Drag a Matrix Icon to set."},
        {"textb_B", "Second operand Slot. Drag a Matrix Icon to set."},
        {"pictbttn_quit", "Quit"},
        {"lv_1", "Matrix Container. Drag Icons from here to the operand slots below"},
    };
    // Goes through all controls and not just the table, so a tool tip on any other control fails
    // too.
    for (const auto& [name, control] : form->Controls()) {
        const auto tip = tips.find(name);
        EXPECT_EQ(control->GetNative()->GetToolTipText().utf8_string(), tip == tips.end() ? "" : tip->second) << name;
    }
}

TEST_F(OpenMainWindow, TheOperatorBoxOffersTheSevenWordsAndTheCheckBoxStartsOff)
{
    const char* words[] = {"copy", "add", "sub", "mul", "div", "xps", "inv"};
    ASSERT_EQ(form->combo_ops->GetCount(), 7);
    // The index matters as well as the word: each must stand at its own place in the list, and the
    // first is also the text shown at the start.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(form->combo_ops->GetString(k), WString(words[k]));
    EXPECT_EQ(form->combo_ops->GetText(), WString("copy"));
    EXPECT_FALSE(form->checkbox_1->GetChecked());
}

TEST_F(OpenMainWindow, PictureButtonsAreFourPixelsLargerThanTheIconAtTheirTemplateCorner)
{
    // The icon size is asked of the system, so the expectation follows it: icons of 32 pixels give
    // buttons of 36.
    const wxSize icon(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y));
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog("ID_FormMain");
    ASSERT_NE(dialog, nullptr);
    for (WPictureButton* button : form->PictureButtons()) {
        wxWindow* native = button->GetNative();
        // Only the corner of the converted rectangle is used, since the button does not take its
        // width and height from the template.
        const PixelRect at = form->DialogToPixels(dialog->FindControl(native->GetId())->rect);
        EXPECT_EQ(native->GetRect(), wxRect(at.x, at.y, icon.x + 4, icon.y + 4)) << button->GetName().Std();
    }
}

TEST_F(OpenMainWindow, OnePixelAtATimeAddsUpAndABackAndForthReturnsEverything)
{
    const std::map<std::string, wxRect> start = Rects();
    ASSERT_TRUE(WidenBy(1));
    // cb_eval moves by half the widening. One pixel gives 0.5, which moves nothing yet, and the
    // second brings the sum to 1. combo_ops grows by a quarter, so after two pixels it has only
    // 0.5 and keeps its width.
    EXPECT_EQ(Rects().at("cb_eval").x, start.at("cb_eval").x) << "half a pixel is kept";
    EXPECT_EQ(Rects().at("pictbttn_quit").x, start.at("pictbttn_quit").x + 1);
    ASSERT_TRUE(WidenBy(1));
    EXPECT_EQ(Rects().at("cb_eval").x, start.at("cb_eval").x + 1) << "and added to the next";
    EXPECT_EQ(Rects().at("combo_ops").width, start.at("combo_ops").width);
    // Back to the start, then out and back by an odd amount, which leaves 1.5 pixels for a half
    // share on the way. If a fraction were lost or rounded differently in one direction, some
    // rectangle would differ from its start.
    ASSERT_TRUE(WidenBy(-2));
    ASSERT_TRUE(WidenBy(3));
    ASSERT_TRUE(WidenBy(-3));
    EXPECT_EQ(Rects(), start);
}

TEST_F(OpenMainWindow, AListNarrowedBelowNothingStaysAtZeroAndGrowsBackExactly)
{
    const std::map<std::string, wxRect> start = Rects();
    // Takes the list 20 pixels past nothing. A list 400 wide narrowed by 420 shows 0, but the
    // missing 20 must be remembered: growing by 420 from the shown 0 would otherwise give 420
    // instead of 400.
    const int beyond = start.at("lv_1").width + 20;
    ASSERT_TRUE(WidenBy(-beyond));
    EXPECT_EQ(Rects().at("lv_1").width, 0);
    EXPECT_EQ(Rects().at("groupb_5").width, start.at("groupb_5").width - beyond);
    ASSERT_TRUE(WidenBy(beyond));
    EXPECT_EQ(Rects(), start);
}

} // namespace
