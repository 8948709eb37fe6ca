/*
 * Opens the matrix creator dialog modally and drives it with clicks and keys, then checks what it
 * shows and what it stores in the caller's record. The fixture holds the dialog and a prepared
 * record; its Run method installs a script step, opens the dialog, and returns the result once the
 * step has ended it. OK gives 1 and writes the record, while Cancel, Escape and the close box give
 * 0 and leave it alone. Much of the rest concerns the link that keeps the rows and columns boxes
 * equal while the square option is checked.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "UserInput.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormInfo.hpp"
#include "app/FormMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WWindow.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// These values must match the ids in the dialog's template. Controls that no test operates, such
// as labels and group boxes, appear further down as plain numbers.
enum ControlId {
    OkId = 101,
    CancelId = 102,
    NameId = 104,
    RowsId = 108,
    ColumnsId = 110,
    RowsSpinId = 111,
    ColumnsSpinId = 112,
    ZerosId = 115,
    IdentityId = 116,
    RandomId = 117,
    IndexId = 118,
    SquareId = 119,
    CommentId = 121,
};

// Gives null when the id is not a text box. Callers use the result unchecked, so they must pass
// the id of one.
wxTextCtrl* Box(wxWindow* dialog, int id)
{
    return dynamic_cast<wxTextCtrl*>(GuiTest::Control(dialog, id));
}

std::string TextOf(wxWindow* dialog, int id)
{
    return Box(dialog, id)->GetValue().utf8_string();
}

// Tries a radio button first and otherwise takes the control for a check box, so the id must
// belong to one of the two.
bool IsChecked(wxWindow* dialog, int id)
{
    wxWindow* control = GuiTest::Control(dialog, id);
    if (auto* option = dynamic_cast<wxRadioButton*>(control))
        return option->GetValue();
    return dynamic_cast<wxCheckBox*>(control)->GetValue();
}

// Replaces the box's whole text by typing, as a user who selects it all and types over it.
void TypeOver(wxWindow* dialog, int id, const char* text)
{
    // The click comes first because the keys are sent to the dialog and reach whichever control
    // has the focus. Backspace empties the box before the typing, so an empty text simply clears
    // it. While the square option is checked, the other size box follows each of these steps.
    wxTextCtrl* box = Box(dialog, id);
    UserInput::ClickIntoBox(box);
    box->SelectAll();
    UserInput::Key(dialog, GDK_KEY_BackSpace);
    UserInput::Type(dialog, text);
}

// A click on the upper (up) or lower (down) arrow of a spinner.
void ClickArrow(wxWindow* dialog, int id, bool up)
{
    wxWindow* spinner = GuiTest::Control(dialog, id);
    const wxSize size = spinner->GetClientSize();
    // Aims at the middle of the upper or lower half: in a spinner 20 high, at 5 for up and 15 for
    // down.
    UserInput::Click(spinner, wxPoint(size.x / 2, up ? size.y / 4 : size.y * 3 / 4));
}

void PressOk(wxWindow* dialog)
{
    GuiTest::Click(GuiTest::Control(dialog, OkId));
}

void PressCancel(wxWindow* dialog)
{
    GuiTest::Click(GuiTest::Control(dialog, CancelId));
}

// Sizes and index are texts, as the boxes hold them. The type is 1 for zeros, 2 for identity, 3
// for random, and 0 when no option is chosen.
void SetRecord(FormInfoFDXStruct& record, const char* name, const char* rows, const char* columns, WLong type,
               const char* index, const char* comment)
{
    record.name = name;
    record.rows = rows;
    record.columns = columns;
    record.type = type;
    record.index = index;
    record.comment = comment;
}

// Uses expectations, not assertions, so that one run reports every field that differs.
void ExpectRecord(const FormInfoFDXStruct& record, const char* name, const char* rows, const char* columns, WLong type,
                  const char* index, const char* comment)
{
    EXPECT_EQ(record.name, name);
    EXPECT_EQ(record.rows, rows);
    EXPECT_EQ(record.columns, columns);
    EXPECT_EQ(record.type, type);
    EXPECT_EQ(record.index, index);
    EXPECT_EQ(record.comment, comment);
}

// Each test gets a fresh dialog object and a fresh record, so nothing a test types can reach the
// next one.
class FormInfoTest : public testing::Test {
protected:
    FormInfoTest()
    {
        // Has to come before any opening, because the dialog's template is looked up in the module
        // set here.
        application.SetModule(&EmbeddedResources::Program());
        __FormInfo_Base::SetFDXDefaults(&record);
        // The record as the main window prepares it for its third matrix.
        SetRecord(record, "C", "3", "3", 1, "2", "");
    }

    // Opens the creator modally on the record; the step acts on the dialog once it is up and
    // must end it. Returns the dialog's result.
    WInt Run(FormInfoFDXStruct* on, const std::function<void(wxWindow*)>& step)
    {
        // The script must exist before Open, which returns only after the dialog has ended. The
        // checks after it make sure that the step ran exactly once and that no native window is
        // left behind.
        ModalScript script({step});
        EXPECT_TRUE(form.Open(nullptr, on));
        EXPECT_EQ(script.Seen(), 1);
        EXPECT_EQ(form.GetNative(), nullptr);
        return form.GetResult();
    }

    FormInfo form;
    // Belongs to the fixture; the dialog gets only its address and writes to it on OK.
    FormInfoFDXStruct record;
};

// Shows the starting state that the other tests build on: sizes of 3, zeros chosen, the square
// option checked although the record has no field for it, and the focus in the name box.
TEST_F(FormInfoTest, ShowsTheRecordItWasOpenedOn)
{
    const WInt result = Run(&record, [](wxWindow* dialog) {
        EXPECT_EQ(dialog->GetLabel(), "Matrix Creator");
        EXPECT_EQ(TextOf(dialog, NameId), "C");
        EXPECT_EQ(TextOf(dialog, RowsId), "3");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "3");
        EXPECT_TRUE(IsChecked(dialog, ZerosId));
        EXPECT_FALSE(IsChecked(dialog, IdentityId));
        EXPECT_FALSE(IsChecked(dialog, RandomId));
        // The index is shown for information only, so its box must refuse editing.
        wxTextCtrl* index = Box(dialog, IndexId);
        EXPECT_EQ(index->GetValue(), "2");
        EXPECT_FALSE(index->IsEditable());
        EXPECT_TRUE(index->HasFlag(wxTE_CENTRE));
        EXPECT_EQ(index->GetFont().GetPointSize(), 14);
        EXPECT_EQ(TextOf(dialog, CommentId), "");
        EXPECT_TRUE(IsChecked(dialog, SquareId));
        EXPECT_TRUE(gtk_widget_is_focus(Box(dialog, NameId)->GetHandle()));
        PressCancel(dialog);
    });
    EXPECT_EQ(result, 0);
}

struct ControlSetting {
    int id;
    const char* name;
    // An empty text means that the control has no tool tip.
    const char* toolTip;
};

TEST_F(FormInfoTest, EachControlCarriesItsNameAndToolTip)
{
    // Static, so the lambda below can use it without a capture. Tool tips are compared character
    // for character, so a change of wording in the dialog has to be repeated here.
    static const ControlSetting settings[] = {
        {OkId, "cb_OK", ""},
        {CancelId, "cb_Cancel", ""},
        {103, "label_1", ""},
        {NameId, "textb_1", "Type a name for the new Matrix created."},
        {105, "groupb_1", ""},
        {106, "label_2", ""},
        {107, "label_3", ""},
        {RowsId, "textb_2", ""},
        {109, "label_4", ""},
        {ColumnsId, "textb_3", ""},
        {RowsSpinId, "updown_1", "Changes the number of rows in the matrix."},
        {ColumnsSpinId, "updown_2", "Changes the number of columns in the matrix."},
        {113, "pictb_1", ""},
        {114, "groupb_2", ""},
        {ZerosId, "optb_1", "Creates a matrix of zeros (Default)"},
        {IdentityId, "optb_2", "Creates an identity matrix."},
        {RandomId, "optb_3", "Creates a matrix with random elements."},
        {IndexId, "textb_4", "Matrix index in the list box"},
        {SquareId, "checkbox_1", "If cheched sets the # of rows equal to the # of columns."},
        {120, "label_5", ""},
        {CommentId, "textb_5", ""},
    };
    Run(&record, [](wxWindow* dialog) {
        for (const ControlSetting& setting : settings) {
            wxWindow* native = GuiTest::Control(dialog, setting.id);
            // The name is kept by the platform's window object, which is found from the native
            // control; the tool tip is read from the native control itself.
            EXPECT_EQ(WindowOf(native)->GetName(), setting.name) << setting.id;
            EXPECT_EQ(native->GetToolTipText().utf8_string(), setting.toolTip) << setting.id;
        }
        EXPECT_EQ(WindowOf(dialog)->GetName(), "FormInfo");
        EXPECT_FALSE(static_cast<wxTopLevelWindow*>(dialog)->GetIcons().IsEmpty()) << "icon 102";
        EXPECT_TRUE(static_cast<wxStaticBitmap*>(GuiTest::Control(dialog, 113))->GetBitmap().IsOk()) << "icon 100";
        PressCancel(dialog);
    });
}

TEST_F(FormInfoTest, EachSpinnerIsACompactArrowPairAtTheRightOfItsBox)
{
    Run(&record, [](wxWindow* dialog) {
        const std::pair<int, int> spinners[] = {{RowsId, RowsSpinId}, {ColumnsId, ColumnsSpinId}};
        // The toolkit may still move the boxes while it lays the dialog out.
        EXPECT_TRUE(GuiTest::WaitUntil([&] {
            // Waits until both spinners have reached their place; the checks below then repeat the
            // comparison, so that a failure names the spinner and its numbers.
            for (const auto& [boxId, spinnerId] : spinners)
                if (GuiTest::Control(dialog, spinnerId)->GetPosition().x !=
                    Box(dialog, boxId)->GetRect().GetRight() + 1)
                    return false;
            return true;
        }));
        for (const auto& [boxId, spinnerId] : spinners) {
            const wxRect box = Box(dialog, boxId)->GetRect();
            const wxRect spinner = GuiTest::Control(dialog, spinnerId)->GetRect();
            // GetRight is the last column inside the box, so the spinner starts one further: a box
            // at 10 with width 40 ends at 49 and its spinner begins at 50.
            EXPECT_EQ(spinner.x, box.GetRight() + 1) << spinnerId;
            EXPECT_EQ(spinner.y, box.y) << spinnerId;
            EXPECT_EQ(spinner.height, box.height) << spinnerId;
            EXPECT_LT(spinner.width, box.width) << spinnerId;
        }
        PressCancel(dialog);
    });
}

// The texts are stored as typed: an empty name, the outer spaces of the comment, a size of 0, and
// 12345, which lies beyond the 9999 where the spinners wrap.
TEST_F(FormInfoTest, OkStoresEveryBoundTextExactly)
{
    const WInt result = Run(&record, [](wxWindow* dialog) {
        // The square option has to be off first; otherwise typing the columns would overwrite the
        // rows.
        GuiTest::Click(GuiTest::Control(dialog, SquareId));
        TypeOver(dialog, NameId, "");
        TypeOver(dialog, RowsId, "0");
        TypeOver(dialog, ColumnsId, "12345");
        TypeOver(dialog, CommentId, " a comment ");
        GuiTest::Click(GuiTest::Control(dialog, RandomId));
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    ExpectRecord(record, "", "0", "12345", 3, "2", " a comment ");
}

// The focus is still in the name box when Enter is pressed, so the key must work from inside a
// text box.
TEST_F(FormInfoTest, EnterPressesOk)
{
    const WInt result = Run(&record, [](wxWindow* dialog) {
        TypeOver(dialog, NameId, "Big");
        UserInput::Key(dialog, GDK_KEY_Return);
    });
    EXPECT_EQ(result, 1);
    ExpectRecord(record, "Big", "3", "3", 1, "2", "");
}

// One way of leaving the dialog without OK. The lambdas in the list below capture nothing, which
// is what lets them convert to a plain function pointer.
struct Ending {
    const char* name;
    void (*end)(wxWindow* dialog);
};

// The suite gives no name generator, so its tests are only numbered; this text tells which ending
// a number stands for.
void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class FormInfoEnding : public FormInfoTest, public testing::WithParamInterface<Ending> {};

// Changes the name, sizes, comment and type before leaving, so that a field stored too early would
// show in the record.
TEST_P(FormInfoEnding, StoresNothingAndGivesZero)
{
    const auto end = GetParam().end;
    const WInt result = Run(&record, [end](wxWindow* dialog) {
        TypeOver(dialog, NameId, "Other");
        TypeOver(dialog, RowsId, "8");
        TypeOver(dialog, CommentId, "changed");
        GuiTest::Click(GuiTest::Control(dialog, RandomId));
        end(dialog);
    });
    EXPECT_EQ(result, 0);
    ExpectRecord(record, "C", "3", "3", 1, "2", "");
}

INSTANTIATE_TEST_SUITE_P(CancelEscAndCloseBox, FormInfoEnding,
                         testing::Values(Ending{"Cancel", [](wxWindow* dialog) { PressCancel(dialog); }},
                                         Ending{"Esc",
                                                [](wxWindow* dialog) { UserInput::Key(dialog, GDK_KEY_Escape); }},
                                         Ending{"CloseBox", [](wxWindow* dialog) { GuiTest::PressCloseBox(dialog); }}));

// Starting at OK, the focus is noted before each Tab key. The first six stops are compared in
// order; the seventh is left open but still must not be one of the four skipped boxes.
TEST_F(FormInfoTest, TabPassesOverTheBoxesWithoutATabStop)
{
    Run(&record, [](wxWindow* dialog) {
        std::vector<int> reached;
        GuiTest::Control(dialog, OkId)->SetFocus();
        GuiTest::Pump();
        for (int step = 0; step < 7; ++step) {
            // Zero stands for no focused control, so a lost focus shows up as a mismatch instead
            // of a crash.
            reached.push_back(wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
            UserInput::Key(dialog, GDK_KEY_Tab);
        }
        EXPECT_EQ(std::vector<int>(reached.begin(), reached.begin() + 6),
                  (std::vector<int>{OkId, CancelId, NameId, RowsSpinId, ColumnsSpinId, ZerosId}));
        for (int id : {RowsId, ColumnsId, IndexId, CommentId})
            EXPECT_EQ(std::count(reached.begin(), reached.end(), id), 0) << id;
        PressCancel(dialog);
    });
}

// The link copies texts, not numbers: emptying one box empties the other, and "07" arrives with
// its leading zero.
TEST_F(FormInfoTest, TypingInOneSizeBoxShowsInTheOtherWhileSquare)
{
    Run(&record, [](wxWindow* dialog) {
        TypeOver(dialog, RowsId, "7");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "7");
        UserInput::Key(dialog, GDK_KEY_BackSpace);
        EXPECT_EQ(TextOf(dialog, RowsId), "");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "");
        TypeOver(dialog, ColumnsId, "07");
        EXPECT_EQ(TextOf(dialog, RowsId), "07");
        PressCancel(dialog);
    });
}

// Unchecking alone changes neither text. After that, typing 5 in the rows leaves the columns at 3,
// and a step on the columns spinner makes them 4 while the rows stay 5.
TEST_F(FormInfoTest, UncheckedSquareLeavesTheBoxesIndependent)
{
    Run(&record, [](wxWindow* dialog) {
        GuiTest::Click(GuiTest::Control(dialog, SquareId));
        EXPECT_FALSE(IsChecked(dialog, SquareId));
        EXPECT_EQ(TextOf(dialog, RowsId), "3");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "3");
        TypeOver(dialog, RowsId, "5");
        ClickArrow(dialog, ColumnsSpinId, true);
        EXPECT_EQ(TextOf(dialog, RowsId), "5");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "4");
        PressCancel(dialog);
    });
}

// The starting text goes into both boxes, and the expected text is looked for in both, whichever
// spinner is clicked.
struct SpinCase {
    const char* name;
    const char* sizes;
    int spinner;
    bool up;
    const char* after;
};

void PrintTo(const SpinCase& spin, std::ostream* out)
{
    *out << spin.name;
}

class FormInfoSpin : public FormInfoTest, public testing::WithParamInterface<SpinCase> {};

TEST_P(FormInfoSpin, AStepShowsInBothBoxesWhileSquare)
{
    const SpinCase spin = GetParam();
    // Set before Run, because the dialog fills its boxes from the record when it opens.
    record.rows = spin.sizes;
    record.columns = spin.sizes;
    Run(&record, [&spin](wxWindow* dialog) {
        ClickArrow(dialog, spin.spinner, spin.up);
        EXPECT_EQ(TextOf(dialog, RowsId), spin.after);
        EXPECT_EQ(TextOf(dialog, ColumnsId), spin.after);
        PressCancel(dialog);
    });
}

// The range is 1 to 9999 and wraps at both ends: one step down from 1 gives 9999, and one step up
// from 9999 gives 1.
INSTANTIATE_TEST_SUITE_P(Steps, FormInfoSpin,
                         testing::Values(SpinCase{"ColumnsUpFrom3", "3", ColumnsSpinId, true, "4"},
                                         SpinCase{"RowsDownFrom3", "3", RowsSpinId, false, "2"},
                                         SpinCase{"ColumnsDownFrom1Wraps", "1", ColumnsSpinId, false, "9999"},
                                         SpinCase{"RowsUpFrom9999Wraps", "9999", RowsSpinId, true, "1"}));

// The texts "05" and "5" are the same number, so checking the square option leaves both. They
// become equal only when the columns spinner handles its next message, here a repaint, which
// copies the columns text "5" over the rows.
TEST_F(FormInfoTest, ASpinnersNextMessageMakesDifferingTextsEqualWhileSquare)
{
    Run(&record, [](wxWindow* dialog) {
        wxWindow* square = GuiTest::Control(dialog, SquareId);
        // Unchecked first so that the two boxes can hold different texts.
        GuiTest::Click(square);
        // ChangeValue sets the text without sending a change event, so no handler reacts to it.
        Box(dialog, RowsId)->ChangeValue("05");
        Box(dialog, ColumnsId)->ChangeValue("5");
        GuiTest::Click(square);
        EXPECT_EQ(TextOf(dialog, RowsId), "05") << "the same number keeps both texts";
        wxWindow* spinner = GuiTest::Control(dialog, ColumnsSpinId);
        // Refresh marks the spinner for painting, Update asks for the painting at once, and the
        // pump handles what is still waiting.
        spinner->Refresh();
        spinner->Update();
        GuiTest::Pump();
        EXPECT_EQ(TextOf(dialog, RowsId), "5") << "painting the columns spinner copies the columns";
        EXPECT_EQ(TextOf(dialog, ColumnsId), "5");
        PressCancel(dialog);
    });
}

// The button goes down once at 3 and is held, so reaching 6 takes steps that no new click has
// caused.
TEST_F(FormInfoTest, HeldArrowRepeatsAndTheLinkFollowsEveryStep)
{
    Run(&record, [](wxWindow* dialog) {
        wxWindow* spinner = GuiTest::Control(dialog, RowsSpinId);
        const wxPoint upArrow(spinner->GetClientSize().x / 2, spinner->GetClientSize().y / 4);
        UserInput::MouseDown(spinner, upArrow);
        EXPECT_TRUE(GuiTest::WaitUntil([&] { return TextOf(dialog, RowsId) == "6"; }));
        EXPECT_EQ(TextOf(dialog, ColumnsId), "6");
        UserInput::MouseUp(spinner, upArrow);
        // Read after the release, because another step may have come between the wait and the
        // release; the value need not be 6.
        const std::string released = TextOf(dialog, RowsId);
        // The condition is never true, so this waits for its whole limit and gives a late step
        // time to show.
        GuiTest::WaitUntil([] { return false; }, 300);
        EXPECT_EQ(TextOf(dialog, RowsId), released) << "no step after the release";
        EXPECT_EQ(TextOf(dialog, ColumnsId), released);
        PressCancel(dialog);
    });
}

// The Up key is pressed inside the rows box and still steps its spinner, from 3 to 4, and the link
// carries the 4 to the columns. Then the columns spinner has the focus itself, and two Down keys
// bring both boxes to 2.
TEST_F(FormInfoTest, ArrowKeysStepTheSpinnerFromItsBuddyAndFromItself)
{
    Run(&record, [](wxWindow* dialog) {
        UserInput::ClickIntoBox(Box(dialog, RowsId));
        UserInput::Key(dialog, GDK_KEY_Up);
        EXPECT_EQ(TextOf(dialog, RowsId), "4");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "4");
        GuiTest::Control(dialog, ColumnsSpinId)->SetFocus();
        GuiTest::Pump();
        UserInput::Key(dialog, GDK_KEY_Down);
        UserInput::Key(dialog, GDK_KEY_Down);
        EXPECT_EQ(TextOf(dialog, ColumnsId), "2");
        EXPECT_EQ(TextOf(dialog, RowsId), "2");
        PressCancel(dialog);
    });
}

// Pasting "1 x-2" behind the 3 drops the space, the letter and the minus sign, which leaves "312"
// with the caret after the last digit. Typing is filtered the same way: of "a5" only the 5
// arrives.
TEST_F(FormInfoTest, PastedTextKeepsItsDigitsOnly)
{
    const WInt result = Run(&record, [](wxWindow* dialog) {
        wxTextCtrl* rows = Box(dialog, RowsId);
        UserInput::ClickIntoBox(rows);
        UserInput::Paste(rows, "1 x-2");
        EXPECT_EQ(TextOf(dialog, RowsId), "312");
        EXPECT_EQ(rows->GetInsertionPoint(), 3);
        EXPECT_EQ(TextOf(dialog, ColumnsId), "312");
        UserInput::Type(dialog, "a5");
        EXPECT_EQ(TextOf(dialog, RowsId), "3125");
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.rows, "3125");
    EXPECT_EQ(record.columns, "3125");
}

// The two texts before the square option is checked, and the two expected after it.
struct SquareCase {
    const char* rows;
    const char* columns;
    const char* rowsAfter;
    const char* columnsAfter;
};

void PrintTo(const SquareCase& sizes, std::ostream* out)
{
    *out << '"' << sizes.rows << "\" by \"" << sizes.columns << '"';
}

class FormInfoSquare : public FormInfoTest, public testing::WithParamInterface<SquareCase> {};

// The option starts checked, so it is unchecked, given two unlinked texts, and checked again.
// Unchecking it once more must not bring the old texts back.
TEST_P(FormInfoSquare, CheckingSquareMakesBothSizesTheLarger)
{
    const SquareCase sizes = GetParam();
    Run(&record, [&sizes](wxWindow* dialog) {
        wxWindow* square = GuiTest::Control(dialog, SquareId);
        GuiTest::Click(square);
        // Texts as a record may bring them; typing gives digits only.
        Box(dialog, RowsId)->ChangeValue(sizes.rows);
        Box(dialog, ColumnsId)->ChangeValue(sizes.columns);
        GuiTest::Click(square);
        EXPECT_TRUE(IsChecked(dialog, SquareId));
        EXPECT_EQ(TextOf(dialog, RowsId), sizes.rowsAfter);
        EXPECT_EQ(TextOf(dialog, ColumnsId), sizes.columnsAfter);
        GuiTest::Click(square);
        EXPECT_EQ(TextOf(dialog, RowsId), sizes.rowsAfter) << "unchecking changes no text";
        EXPECT_EQ(TextOf(dialog, ColumnsId), sizes.columnsAfter);
        PressCancel(dialog);
    });
}

// The larger number's text goes into both boxes: "007" against "10" gives "10" twice. Equal
// numbers keep their own texts, as with "05" and "5", and an empty box counts as 0, so it stays
// empty beside "0". "-1" wins over 3, as it does when the values are compared unsigned, and "x"
// loses to 3.
INSTANTIATE_TEST_SUITE_P(Sizes, FormInfoSquare,
                         testing::Values(SquareCase{"12", "9", "12", "12"}, SquareCase{"9", "12", "12", "12"},
                                         SquareCase{"", "6", "6", "6"}, SquareCase{"05", "5", "05", "5"},
                                         SquareCase{"", "0", "", "0"}, SquareCase{"007", "10", "10", "10"},
                                         SquareCase{"-1", "3", "-1", "-1"}, SquareCase{"3", "x", "3", "3"}));

// A type of 0 matches none of the three options, and OK must not turn it into one of them.
TEST_F(FormInfoTest, TypeZeroShowsNoOptionAndOkKeepsIt)
{
    record.type = 0;
    const WInt result = Run(&record, [](wxWindow* dialog) {
        EXPECT_FALSE(IsChecked(dialog, ZerosId));
        EXPECT_FALSE(IsChecked(dialog, IdentityId));
        EXPECT_FALSE(IsChecked(dialog, RandomId));
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.type, 0);
}

// Choosing one option clears the one chosen before, and the record gets 2 for identity.
TEST_F(FormInfoTest, ChoosingAnOptionStoresItsValue)
{
    const WInt result = Run(&record, [](wxWindow* dialog) {
        GuiTest::Click(GuiTest::Control(dialog, IdentityId));
        EXPECT_FALSE(IsChecked(dialog, ZerosId));
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.type, 2);
}

// With null instead of a record the dialog works on defaults of its own. OK still gives 1, but the
// typed name goes nowhere the caller can see, and the fixture's record stays as it was.
TEST_F(FormInfoTest, WithoutARecordItShowsTheDefaults)
{
    const WInt result = Run(nullptr, [](wxWindow* dialog) {
        EXPECT_EQ(TextOf(dialog, NameId), "");
        EXPECT_EQ(TextOf(dialog, RowsId), "1");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "1");
        EXPECT_FALSE(IsChecked(dialog, ZerosId));
        EXPECT_FALSE(IsChecked(dialog, IdentityId));
        EXPECT_FALSE(IsChecked(dialog, RandomId));
        EXPECT_EQ(TextOf(dialog, IndexId), "0");
        EXPECT_EQ(TextOf(dialog, CommentId), "");
        EXPECT_TRUE(IsChecked(dialog, SquareId));
        TypeOver(dialog, NameId, "kept only inside");
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    ExpectRecord(record, "C", "3", "3", 1, "2", "");
}

// The inner Open must fail at once, without a second dialog and without switching records: the
// name typed afterwards still goes to the first record, and the other one keeps its defaults.
TEST_F(FormInfoTest, ASecondOpenWhileItRunsFailsAndLeavesTheRunningRecord)
{
    FormInfoFDXStruct other;
    __FormInfo_Base::SetFDXDefaults(&other);
    const WInt result = Run(&record, [this, &other](wxWindow* dialog) {
        EXPECT_FALSE(form.Open(nullptr, &other));
        TypeOver(dialog, NameId, "D");
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.name, "D");
    ExpectRecord(other, "", "1", "1", 0, "0", "");
}

// Reaches the record of the current opening.
struct CreatorProbe : FormInfo {
    // Null when no opening holds a record.
    const FormInfoFDXStruct* ActiveRecord() const { return activeRecord; }
};

// The module is replaced by one whose only resource file has no dialog in it. Open must then
// return false, let go of the caller's record and leave its contents alone.
TEST_F(FormInfoTest, WithoutItsTemplateOpenFailsAndKeepsNoRecord)
{
    static const unsigned char noTemplates[] = "// nothing\n";
    // The size leaves out the zero byte that ends the literal, so only the text itself counts as
    // the file.
    const EmbeddedFile files[] = {{"empty.rc", noTemplates, sizeof noTemplates - 1}};
    const EmbeddedResources empty(files);
    application.SetModule(&empty);
    CreatorProbe creator;
    // The failure is reported in a modal box; without this step, Open would wait for someone to
    // close it.
    ModalScript script({ModalScript::ClickButton("OK")});
    EXPECT_FALSE(creator.Open(nullptr, &record));
    EXPECT_EQ(script.Seen(), 1) << "only the platform's report of the missing template";
    EXPECT_EQ(creator.GetNative(), nullptr);
    EXPECT_EQ(creator.ActiveRecord(), nullptr) << "the caller's record is not held after Open";
    ExpectRecord(record, "C", "3", "3", 1, "2", "");
    // Puts the program's own resources back, as the replacement is a local object that ends with
    // this test.
    application.SetModule(&EmbeddedResources::Program());
}

// The first opening unchecks the square option, renames the matrix and steps the rows to 4, then
// cancels. The second must start from the record again.
TEST_F(FormInfoTest, EveryOpeningBuildsItsControlsAnew)
{
    Run(&record, [](wxWindow* dialog) {
        GuiTest::Click(GuiTest::Control(dialog, SquareId));
        TypeOver(dialog, NameId, "first");
        ClickArrow(dialog, RowsSpinId, true);
        PressCancel(dialog);
    });
    const WInt result = Run(&record, [](wxWindow* dialog) {
        EXPECT_TRUE(IsChecked(dialog, SquareId));
        EXPECT_EQ(TextOf(dialog, NameId), "C");
        EXPECT_EQ(TextOf(dialog, RowsId), "3");
        // Also checks the spinner's own position: had it kept the 4 from the first opening, this
        // step would give 5.
        ClickArrow(dialog, RowsSpinId, true);
        EXPECT_EQ(TextOf(dialog, RowsId), "4");
        EXPECT_EQ(TextOf(dialog, ColumnsId), "4");
        PressOk(dialog);
    });
    EXPECT_EQ(result, 1);
    ExpectRecord(record, "C", "4", "4", 1, "2", "");
}

// The main window keeps one creator from its creation to its destruction.
struct MainWindowProbe : FormMain {
    // Null once the main window has been destroyed.
    FormInfo* Creator() const { return creatorForm; }
};

// Opens the main window and then its creator, which must have the main window as parent and keep
// it disabled while it runs.
TEST_F(FormInfoTest, TheMainWindowKeepsOneCreatorAndOpensItOverItself)
{
    MainWindowProbe main;
    SetMainForm(&main);
    // The steps are used up in order: the first closes the help shown at start-up, the second
    // handles the creator.
    ModalScript script({ModalScript::ClickButton("Cancel"), [&main](wxWindow* dialog) {
                            EXPECT_EQ(dialog->GetParent(), main.GetNative());
                            EXPECT_FALSE(main.GetNative()->IsEnabled());
                            PressOk(dialog);
                        }});
    ASSERT_TRUE(main.Open(nullptr));
    EXPECT_EQ(script.Seen(), 1) << "the start-up help";
    FormInfo* creator = main.Creator();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->GetNative(), nullptr) << "constructed only";
    ASSERT_TRUE(creator->Open(&main, &record));
    // The count runs on from the help, so 2 means that the creator was shown once.
    EXPECT_EQ(script.Seen(), 2);
    EXPECT_EQ(creator->GetResult(), 1);
    EXPECT_EQ(main.Creator(), creator) << "one creator serves every opening";
    main.Destroy();
    EXPECT_EQ(main.Creator(), nullptr);
    // The main window is a local object, so its registration is cleared before it goes out of
    // scope.
    SetMainForm(nullptr);
}

} // namespace
