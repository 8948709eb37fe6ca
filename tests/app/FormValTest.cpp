/*
 * Runs the matrix viewer/editor as a modal window and checks what it hands back. A test sets the
 * matrix, name and comment, then calls Edit with a step that acts on the open window and has to
 * end it, since Edit returns only after that. Matrices are compared by the bits of their elements,
 * so signed zeros and NaNs count. Sheet cells are numbered from 0 and matrix elements from 1. In
 * the window, id 103 is OK, 104 Cancel, 105 the name box and 108 the comment box.
 */
#include "GuiTest.hpp"
#include "LargeBlocks.hpp"
#include "MainWindowTest.hpp"
#include "ModalScript.hpp"
#include "UserInput.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormVal.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/sheet/SheetGrid.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <bit>
#include <limits>
#include <optional>

namespace {

// Searches the window and its descendants depth first and returns the first sheet. Null means
// there is none, which the storage test uses to tell a message box from the viewer; the other
// callers rely on a sheet being there.
SheetGrid* SheetIn(wxWindow* window)
{
    if (auto* sheet = dynamic_cast<SheetGrid*>(window))
        return sheet;
    for (wxWindow* child : window->GetChildren())
        if (SheetGrid* sheet = SheetIn(child))
            return sheet;
    return nullptr;
}

// Compares as integers what doubles cannot: a NaN differs from itself and -0.0 equals 0.0. The
// elements come row by row without the shape, so a 2 x 3 and a 3 x 2 matrix can give the same
// list, and the rows and columns need checks of their own.
std::vector<std::uint64_t> BitsOf(Korvane m)
{
    std::vector<std::uint64_t> bits;
    for (std::uint32_t i = 1; i <= m.Rows(); ++i)
        for (std::uint32_t j = 1; j <= m.Cols(); ++j)
            bits.push_back(std::bit_cast<std::uint64_t>(m.At(i, j)));
    return bits;
}

// A 3 x 4 matrix of the values that text or arithmetic would change: signed zero, denormals,
// infinities, NaNs with payloads, and numbers that need all 17 digits.
Korvane SpecialMatrix()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The second NaN is a signalling one. Arithmetic would normally set its quiet bit and turn
    // 0xfff4... into 0xfffc..., so equal bits show that the value was only copied.
    const double values[] = {-0.0,
                             5e-324,
                             std::numeric_limits<double>::min() / 3,
                             inf,
                             -inf,
                             std::bit_cast<double>(0x7ff8000000000123ull),
                             std::bit_cast<double>(0xfff4000000000456ull),
                             0.1,
                             1.0 / 3.0,
                             -123456.78901234567,
                             std::numeric_limits<double>::max(),
                             3.14159265358979};
    Korvane m(3, 4);
    // Fills row by row: k = 7 goes to row 2, column 4, so 0.1 is sheet cell (1, 3), which several
    // tests edit. The last value lands in sheet cell (2, 3).
    for (std::uint32_t k = 0; k < 12; ++k)
        m.At(k / 4 + 1, k % 4 + 1) = values[k];
    return m;
}

// Every element tells its place while the indices have one digit: row 2, column 3 holds 23.
Korvane Numbered(std::uint32_t rows, std::uint32_t cols)
{
    Korvane m(rows, cols);
    for (std::uint32_t i = 1; i <= rows; ++i)
        for (std::uint32_t j = 1; j <= cols; ++j)
            m.At(i, j) = 10.0 * i + j;
    return m;
}

// Types the text into the focused widget and presses Return.
void TypeAndEnter(wxWindow* window, const char* text)
{
    UserInput::Type(window, text);
    UserInput::Key(window, GDK_KEY_Return);
}

// Gives the text as displayed, in the cell's format. Row and column count within the part of the
// matrix that the grid holds at the moment, which for large shapes need not start at the matrix's
// first row or column.
wxString CellText(wxWindow* window, int row, int col)
{
    return SheetIn(window)->GetCellValue(row, col);
}

// Focuses a cell of the sheet as a click on it would.
void FocusCell(wxWindow* window, int row, int col)
{
    SheetGrid* sheet = SheetIn(window);
    sheet->SetFocus();
    sheet->SetGridCursor(row, col);
    GuiTest::Pump();
}

void Activate(wxMenuItem* item)
{
    // Activates the item directly, without opening the menu, so no menu is left holding the
    // keyboard afterwards.
    gtk_menu_item_activate(GTK_MENU_ITEM(item->GetMenuItem()));
    GuiTest::Pump();
}

// The window must be a frame, as the cast is unchecked. Null means there is no menu bar or no item
// with that id.
wxMenuItem* FormatItem(wxWindow* window, int commandId)
{
    wxMenuBar* bar = static_cast<wxFrame*>(window)->GetMenuBar();
    return bar ? bar->FindItem(commandId) : nullptr;
}

wxTextCtrl* Box(wxWindow* window, int id)
{
    return dynamic_cast<wxTextCtrl*>(GuiTest::Control(window, id));
}

class FormValTest : public testing::Test {
protected:
    // The fixture's members are constructed before this body runs, so the resources are in place
    // when the viewer opens but not yet while FormVal is being constructed.
    FormValTest() { application.SetModule(&EmbeddedResources::Program()); }

    // Runs the viewer/editor on the values, with the step acting on its window.
    bool Edit(ModalScript::Step step)
    {
        // The script has to exist before the call, because Edit does not return while the window
        // is open. A count of 1 also fails a test in which an unexpected second window, such as a
        // message, comes up.
        ModalScript script({std::move(step)});
        bool ok = form.Edit(nullptr, name, matrix, comment);
        EXPECT_EQ(script.Seen(), 1);
        return ok;
    }

    // The same form object serves every opening within a test. The other three fields are passed
    // in and changed in place by a successful edit.
    FormVal form;
    WString name = "M";
    Korvane matrix = SpecialMatrix();
    WString comment = "special values";
};

TEST_F(FormValTest, OkWithoutChangeHandsBackTheSameBitsNameAndComment)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    bool sheetRegistered = false;
    ASSERT_TRUE(Edit([&](wxWindow* window) {
        EXPECT_EQ(window->GetLabel(), "Matrix Viewer/Editor");
        EXPECT_EQ(SheetIn(window)->GetNumberRows(), 3);
        EXPECT_EQ(SheetIn(window)->GetNumberCols(), 4);
        EXPECT_EQ(Box(window, 105)->GetValue(), "M");
        EXPECT_EQ(Box(window, 108)->GetValue(), "special values");
        // The sheet can be found by its qualified name only while the viewer is open. The check
        // after the edit expects null, although the form itself still exists.
        auto* registered = dynamic_cast<WWindow*>(form.FindNamedObject("FormVal::F1Book_1"));
        sheetRegistered = registered && registered->GetNative() == SheetIn(window);
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_TRUE(sheetRegistered);
    EXPECT_EQ(matrix.Rows(), 3u);
    EXPECT_EQ(matrix.Cols(), 4u);
    EXPECT_EQ(BitsOf(matrix), before);
    EXPECT_EQ(name, "M");
    EXPECT_EQ(comment, "special values");
    EXPECT_EQ(form.FindNamedObject("FormVal::F1Book_1"), nullptr);
}

// A way to leave the viewer without OK. The text in how becomes part of the test's name, so it may
// hold only letters and digits.
struct Ending {
    const char* how;
    ModalScript::Step end;
};

class FormValEnding : public FormValTest, public testing::WithParamInterface<Ending> {};

TEST_P(FormValEnding, HandsBackWhatCameInAfterEdits)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    EXPECT_FALSE(Edit([](wxWindow* window) {
        // Makes one finished cell edit and one change to the name before leaving, so there is
        // something to discard. The assertion on "42" shows that the edit really took.
        FocusCell(window, 1, 1);
        TypeAndEnter(window, "42");
        ASSERT_EQ(CellText(window, 1, 1), "42");
        Box(window, 105)->SetFocus();
        UserInput::Type(window, "x");
        GetParam().end(window);
    }));
    EXPECT_EQ(BitsOf(matrix), before);
    EXPECT_EQ(name, "M");
    EXPECT_EQ(comment, "special values");
}

INSTANTIATE_TEST_SUITE_P(Endings, FormValEnding,
                         testing::Values(Ending{"Cancel", ModalScript::ClickId(104)},
                                         Ending{"Esc",
                                                [](wxWindow* window) { UserInput::Key(window, GDK_KEY_Escape); }},
                                         Ending{"EscInTheSheet",
                                                [](wxWindow* window) {
                                                    // The focus is in the sheet but no cell is being
                                                    // edited, so Esc is for the window. During a cell
                                                    // edit it would only drop the edit, as a later test
                                                    // shows.
                                                    FocusCell(window, 0, 0);
                                                    UserInput::Key(window, GDK_KEY_Escape);
                                                }},
                                         Ending{"CloseBox", ModalScript::PressCloseBox()}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.how); });

// Every step of an opening with OK that needs a large block, refused in turn together with every
// later one: the sheet's storage while the viewer opens and the matrix's new block when OK reads
// the sheet back (the caller still shares the old one). Whatever step fails, the viewer says so
// in a message of its own, never shows part of the matrix as the whole, and after Cancel the
// caller has its values as they came.
TEST_F(FormValTest, StorageRefusedAtAnyStepIsToldAndChangesNothing)
{
    constexpr std::uint32_t n = 1100;
    // One byte per cell, 1,210,000 in all, is the smallest request counted as a step. The elements
    // themselves take eight times that, while small allocations pass uncounted and are never
    // refused.
    constexpr std::size_t smallestRefused = std::size_t{n} * n;
    static_assert(smallestRefused >= LargeBlocks::large);
    const Korvane kept = Numbered(n, n);
    const std::vector<std::uint64_t> before = BitsOf(kept);
    int steps = 0;
    {
        matrix = kept;
        // A first run refuses nothing and only counts the large blocks that an opening with OK
        // needs. That count sets how many failures the loop goes through.
        LargeBlocks::Refusal counting(smallestRefused, std::numeric_limits<int>::max());
        ASSERT_TRUE(Edit(ModalScript::ClickId(103)));
        steps = counting.Granted();
    }
    ASSERT_GE(steps, 3) << "the sheet's numbers and formats, and the matrix rebuilt by OK";
    int shownViewers = 0;
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        matrix = kept;
        name = "M";
        comment = "c";
        std::vector<std::string> messages;
        std::vector<bool> ownedByViewer;
        bool shown = false;
        bool ok = true;
        {
            // Grants the first step blocks and refuses those after them, so step 0 refuses the
            // very first. The refusal must end with this scope, because BitsOf further down needs
            // 9,680,000 bytes itself.
            LargeBlocks::Refusal refusal(smallestRefused, step);
            ModalScript::Step answer = [&](wxWindow* box) {
                messages.push_back(MessageTextOf(box));
                // Records whether the message belongs to the form's own window, which has to be
                // asked while the box is still open.
                ownedByViewer.push_back(box->GetParent() == wxGetTopLevelParent(form.GetNative()));
                GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
            };
            // If this runs, the opening had all its storage, so the sheet must have the full size.
            // The click on OK returns after the failure message has been answered by the script's
            // second step. The viewer is then still open and needs Cancel to end.
            ModalScript::Step viewer = [&](wxWindow* window) {
                shown = true;
                EXPECT_EQ(SheetIn(window)->Cells().Rows(), int(n));
                EXPECT_EQ(SheetIn(window)->Cells().Cols(), int(n));
                GuiTest::Click(GuiTest::Control(window, 103));
                if (!messages.empty())
                    GuiTest::Click(GuiTest::Control(window, 104));
            };
            // The first window may be either kind: the viewer, or a message when the opening
            // itself was refused. Whether it holds a sheet decides. Only in the first case does a
            // second window follow, the message from OK.
            ModalScript script({[&](wxWindow* window) { (SheetIn(window) ? viewer : answer)(window); }, answer});
            // Called directly and not through the fixture's Edit, which expects exactly one
            // window.
            ok = form.Edit(nullptr, name, matrix, comment);
        }
        shownViewers += shown;
        EXPECT_FALSE(ok);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("not enough memory for a 1100 x 1100 matrix"), std::string::npos) << messages[0];
        EXPECT_TRUE(ownedByViewer[0]) << "the viewer's own message";
        EXPECT_EQ(matrix.Rows(), n);
        EXPECT_EQ(matrix.Cols(), n);
        EXPECT_EQ(BitsOf(matrix), before);
        EXPECT_EQ(name, "M");
        EXPECT_EQ(comment, "c");
    }
    EXPECT_GE(shownViewers, 1) << "OK's step was reached";
    // At least two steps, the sheet's numbers and its formats, come before the viewer shows. With
    // 3 steps, only the last may show it, so the count is 1.
    EXPECT_LE(shownViewers, steps - 2) << "the opening's steps were refused before the viewer showed";
}

TEST_F(FormValTest, MatricesWithoutRowsOrColumnsKeepTheirShape)
{
    // Without rows or without columns there is no element to carry the shape, so it must survive
    // by itself. 2147483647 is the largest count that the conversion to int below can hold.
    for (auto [rows, cols] : {std::pair{0u, 3u}, std::pair{4u, 0u}, std::pair{0u, 0u}, std::pair{2147483647u, 0u}}) {
        matrix = Korvane(rows, cols);
        ASSERT_TRUE(Edit([&](wxWindow* window) {
            EXPECT_EQ(SheetIn(window)->Cells().Rows(), int(rows));
            EXPECT_EQ(SheetIn(window)->Cells().Cols(), int(cols));
            // Pressing a format key here shows that a sheet without cells takes it without harm to
            // the shape.
            UserInput::Key(window, GDK_KEY_2, GDK_CONTROL_MASK);
            GuiTest::Click(GuiTest::Control(window, 103));
        }));
        EXPECT_EQ(matrix.Rows(), rows);
        EXPECT_EQ(matrix.Cols(), cols);
    }
}

TEST_F(FormValTest, CountsBeyondTheSheetsAreToldAndKept)
{
    // More than the 2147483647 an int can hold. The message is the only window that opens, so the
    // step receives the box and never a viewer.
    matrix = Korvane(3000000000u, 0);
    std::string message;
    EXPECT_FALSE(Edit([&](wxWindow* box) {
        message = MessageTextOf(box);
        GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
    }));
    EXPECT_NE(message.find("A 3000000000 x 0 matrix has more rows or columns"), std::string::npos) << message;
    EXPECT_EQ(matrix.Rows(), 3000000000u);
    EXPECT_EQ(matrix.Cols(), 0u);
}

TEST_F(FormValTest, AColumnVectorShowsOneCellPerElement)
{
    matrix = Numbered(6, 1);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        EXPECT_EQ(SheetIn(window)->GetNumberRows(), 6);
        EXPECT_EQ(SheetIn(window)->GetNumberCols(), 1);
        // Row i of the sheet is element (i + 1, 1), so the cells read 11, 21 and so on up to 61.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(CellText(window, i, 0), wxString::Format("%d", 10 * (i + 1) + 1));
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(BitsOf(matrix), BitsOf(Numbered(6, 1)));
}

TEST_F(FormValTest, FormatsFromTheMenuAndItsKeysChangeTheDisplayOfTheSelectionOnly)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        SheetGrid* sheet = SheetIn(window);
        sheet->SetFocus();
        // Selects two cells of the last row, the largest double and 3.14159265358979. The General
        // format shows the latter with ten significant digits.
        sheet->SelectBlock(2, 2, 2, 3);
        ASSERT_EQ(CellText(window, 2, 3), "3.141592654");

        struct Choice {
            int commandId;
            bool byKey;
            const char* shown;
        };
        // Each of the four formats is chosen once from the menu and once by key. Neighbouring
        // choices always differ in what they show, so one that did nothing would be noticed. The
        // last is 1002, on whose two decimals the checks after the loop depend.
        const Choice choices[] = {{1002, false, "3.14"},   {1004, true, "3.1416"},       {1003, true, "3.14E+00"},
                                  {1004, false, "3.1416"}, {1003, false, "3.14E+00"},    {1001, true, "3.141592654"},
                                  {1002, true, "3.14"},    {1001, false, "3.141592654"}, {1002, false, "3.14"}};
        for (const Choice& choice : choices) {
            // The key follows from the id: 1003 gives GDK_KEY_1 + 2, which is the 3 key.
            if (choice.byKey)
                UserInput::Key(window, GDK_KEY_1 + (choice.commandId - 1001), GDK_CONTROL_MASK);
            else
                Activate(FormatItem(window, choice.commandId));
            EXPECT_EQ(CellText(window, 2, 3), choice.shown) << choice.commandId << (choice.byKey ? " by key" : "");
        }
        // Written out with two decimals, the largest double is a number of 309 digits that begins
        // with 1797693, so only its two ends are compared.
        EXPECT_TRUE(CellText(window, 2, 2).StartsWith("1797693") && CellText(window, 2, 2).EndsWith(".00"))
            << "the whole selection";
        EXPECT_EQ(CellText(window, 1, 3), "0.1") << "outside the selection";
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(BitsOf(matrix), before);
}

TEST_F(FormValTest, FormatMenuItemsCarryTheirKeys)
{
    ASSERT_TRUE(Edit([](wxWindow* window) {
        const char* labels[] = {"General\tCtrl+1", "Fixed [2 decimals]\tCtrl+2", "Scientific\tCtrl+3",
                                "Fixed [4 decimals]\tCtrl+4"};
        // Ids 1001 to 1004 run in the order of the labels.
        for (int k = 0; k < 4; ++k) {
            wxMenuItem* item = FormatItem(window, 1001 + k);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetItemLabel(), labels[k]);
        }
        EXPECT_EQ(static_cast<wxFrame*>(window)->GetMenuBar()->GetMenuLabelText(0), "Format");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
}

TEST_F(FormValTest, TypedAndF2EditedCellsComeBackInTheMatrix)
{
    matrix = Numbered(3, 3);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        FocusCell(window, 1, 2);
        TypeAndEnter(window, "2.5");
        FocusCell(window, 0, 0);
        // F2 opens the cell with its text kept, so typing 5 after the 11 gives 115. Typing
        // straight into a cell, as in the other two edits, replaces the text.
        UserInput::Key(window, GDK_KEY_F2);
        TypeAndEnter(window, "5");
        FocusCell(window, 2, 0);
        TypeAndEnter(window, "-1e-3");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    Korvane expected = Numbered(3, 3);
    expected.At(2, 3) = 2.5;
    expected.At(1, 1) = 115;
    expected.At(3, 1) = -0.001;
    EXPECT_EQ(BitsOf(matrix), BitsOf(expected));
}

TEST_F(FormValTest, ACellStillBeingEditedComesBackWhenOkIsPressed)
{
    matrix = Numbered(2, 2);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        FocusCell(window, 1, 1);
        UserInput::Type(window, "0.5");
        // The edit must still be open here; otherwise the test would only repeat the one with
        // finished edits.
        ASSERT_TRUE(SheetIn(window)->IsCellEditControlShown());
        // A mouse press on OK takes the focus to it before the click.
        GuiTest::Control(window, 103)->SetFocus();
        GuiTest::Pump();
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(matrix.At(2, 2), 0.5);
}

TEST_F(FormValTest, TextThatIsNotANumberLeavesTheCellAsItWas)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        // A word, a decimal comma, a blank and a formula. The edit closes on Enter even though the
        // text is refused, so every round starts again from a closed cell that shows 0.1.
        for (const char* text : {"abc", "1,5", " ", "=1+1"}) {
            FocusCell(window, 1, 3);
            TypeAndEnter(window, text);
            EXPECT_FALSE(SheetIn(window)->IsCellEditControlShown());
            EXPECT_EQ(CellText(window, 1, 3), "0.1") << text;
        }
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(BitsOf(matrix), before);
}

TEST_F(FormValTest, EscWhileEditingACellDropsTheEditOnly)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        FocusCell(window, 1, 3);
        UserInput::Type(window, "9");
        ASSERT_TRUE(SheetIn(window)->IsCellEditControlShown());
        // This first Esc goes to the cell's editor. The viewer stays open, which the later click
        // on OK and the true result of Edit confirm.
        UserInput::Key(window, GDK_KEY_Escape);
        EXPECT_FALSE(SheetIn(window)->IsCellEditControlShown());
        EXPECT_EQ(CellText(window, 1, 3), "0.1");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(BitsOf(matrix), before);
}

TEST_F(FormValTest, EscWithTheFormatMenuOpenClosesOnlyTheMenu)
{
    matrix = Numbered(2, 2);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        FocusCell(window, 0, 0);
        TypeAndEnter(window, "7");
        UserInput::Key(window, GDK_KEY_F10);
        // An open GTK menu holds the grab, so the grab is used as the sign that the menu is open
        // here and closed again below.
        ASSERT_NE(gtk_grab_get_current(), nullptr) << "the Format menu is open";
        // X gives the keys to the open menu, so this Esc goes through X as the user's does.
        wxUIActionSimulator().Char(WXK_ESCAPE);
        ASSERT_TRUE(GuiTest::WaitUntil([] { return gtk_grab_get_current() == nullptr; }, 2000)) << "the menu closed";
        EXPECT_EQ(CellText(window, 0, 0), "7");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(matrix.At(1, 1), 7.0);
}

TEST_F(FormValTest, EnterInTheNameBoxActsAsOk)
{
    matrix = Numbered(2, 2);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        FocusCell(window, 0, 0);
        TypeAndEnter(window, "7");
        // ChangeValue sets the text without sending a change event, so the viewer has to read the
        // box itself when it closes.
        Box(window, 108)->ChangeValue("edited");
        Box(window, 105)->SetFocus();
        // Without this, the place of the caret or a selection would decide the outcome; at the
        // end, N turns "M" into "MN". The Return that follows is what closes the viewer, as
        // nothing clicks OK.
        Box(window, 105)->SetInsertionPointEnd();
        TypeAndEnter(window, "N");
    }));
    EXPECT_EQ(name, "MN");
    EXPECT_EQ(comment, "edited");
    EXPECT_EQ(matrix.At(1, 1), 7.0);
}

TEST_F(FormValTest, EveryOpeningStartsFromTheStoredState)
{
    matrix = Numbered(2, 2);
    matrix.At(1, 1) = 3.14159265;
    ASSERT_TRUE(Edit([](wxWindow* window) {
        SheetIn(window)->SelectAll();
        // Applies two decimals to the whole sheet and closes with OK. The second opening must show
        // 3.14159265 again: formats belong to one opening and are not stored with the matrix, even
        // though the form object is the same.
        UserInput::Key(window, GDK_KEY_2, GDK_CONTROL_MASK);
        EXPECT_EQ(CellText(window, 0, 0), "3.14");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    ASSERT_TRUE(Edit([](wxWindow* window) {
        EXPECT_EQ(CellText(window, 0, 0), "3.14159265");
        EXPECT_EQ(CellText(window, 1, 1), "22");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    EXPECT_EQ(matrix.At(1, 1), 3.14159265);
}

// Walks up from the focused widget, because a compound control such as the sheet keeps the focus
// on one of its child windows. With nothing focused the answer is false.
bool HasFocusInside(wxWindow* window)
{
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
        if (focus == window)
            return true;
    return false;
}

TEST_F(FormValTest, TabGoesFromOkToCancelToTheSheet)
{
    ASSERT_TRUE(Edit([](wxWindow* window) {
        GuiTest::Control(window, 103)->SetFocus();
        GuiTest::Pump();
        UserInput::Key(window, GDK_KEY_Tab);
        EXPECT_TRUE(HasFocusInside(GuiTest::Control(window, 104)));
        UserInput::Key(window, GDK_KEY_Tab);
        EXPECT_TRUE(HasFocusInside(SheetIn(window)));
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
}

TEST_F(FormValTest, WideningTheWindowGrowsTheSheetAndTheCommentBox)
{
    ASSERT_TRUE(Edit([](wxWindow* window) {
        wxWindow* client = SheetIn(window)->GetParent();
        const wxRect sheet = SheetIn(window)->GetRect();
        const wxRect nameBox = Box(window, 105)->GetRect();
        const wxRect commentBox = Box(window, 108)->GetRect();
        const wxRect label = GuiTest::Control(window, 107)->GetRect();
        const wxSize size = client->GetSize();
        // The sheet takes all of the 100 pixels. In the line of boxes, the name box grows by 30,
        // which pushes label 107 and the comment box along by 30. The comment box grows by the
        // other 70, so its right edge moves by 100 with the window's.
        ASSERT_TRUE(GuiTest::ResizeClient(window, client, size.x + 100, size.y));
        EXPECT_EQ(SheetIn(window)->GetRect().width, sheet.width + 100);
        EXPECT_EQ(Box(window, 105)->GetRect().width, nameBox.width + 30);
        EXPECT_EQ(GuiTest::Control(window, 107)->GetRect().x, label.x + 30);
        EXPECT_EQ(Box(window, 108)->GetRect().x, commentBox.x + 30);
        EXPECT_EQ(Box(window, 108)->GetRect().width, commentBox.width + 70);
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
}

// The shapes at the toolkit's limits: more columns, and more rows, than 32-bit pixels can
// measure at once, and the largest square the model allows.
struct Shape {
    const char* what;
    std::uint32_t rows;
    std::uint32_t cols;
};

class FormValShapes : public FormValTest, public testing::WithParamInterface<Shape> {};

GtkRange* ScrollbarOf(SheetGrid* sheet, int orient)
{
    // The sheet's native handle is itself the GTK scrolled window, which owns both scroll bars.
    GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(sheet->GetHandle());
    return GTK_RANGE(orient == wxVERTICAL ? gtk_scrolled_window_get_vscrollbar(scrolled)
                                          : gtk_scrolled_window_get_hscrollbar(scrolled));
}

// Moves the scroll bar's thumb as a drag of it does, to a position counted from its start.
void DragThumb(SheetGrid* sheet, int orient, double position)
{
    gtk_range_set_value(ScrollbarOf(sheet, orient), position);
    GuiTest::Pump();
}

// The furthest the thumb can go is the range's end less the page it covers: with an end of 1000
// and a page of 20, that is 980.
double ThumbEnd(SheetGrid* sheet, int orient)
{
    GtkAdjustment* adjustment = gtk_range_get_adjustment(ScrollbarOf(sheet, orient));
    return gtk_adjustment_get_upper(adjustment) - gtk_adjustment_get_page_size(adjustment);
}

int Along(const wxGridCellCoords& cell, int orient)
{
    return orient == wxVERTICAL ? cell.GetRow() : cell.GetCol();
}

// The sheet's last row (or column) shown whole.
int LastShown(SheetGrid* sheet, int orient)
{
    const wxSize area = sheet->GetGridWindow()->GetClientSize();
    const wxPoint corner = sheet->CalcUnscrolledPosition(wxPoint(area.x, area.y));
    if (orient == wxVERTICAL) {
        // The last visible pixel is corner.y - 1. A row whose bottom lies exactly there is whole
        // and counts; one that reaches corner.y or beyond is cut off, and the row before it is the
        // answer.
        int row = sheet->YToRow(corner.y - 1, true);
        if (sheet->CellToRect(row, 0).GetBottom() >= corner.y)
            --row;
        // Turns the row within the part the grid holds into a row of the whole matrix. Columns are
        // treated the same way below.
        return sheet->RowAxis().First() + row;
    }
    int col = sheet->XToCol(corner.x - 1, true);
    if (sheet->CellToRect(0, col).GetRight() >= corner.x)
        --col;
    return sheet->ColAxis().First() + col;
}

bool CursorInView(SheetGrid* sheet)
{
    return sheet->IsVisible(sheet->GetGridCursorRow(), sheet->GetGridCursorCol(), true);
}

// Clicks the cell shown at the top left and types a number into it, which the cell takes with
// Enter.
void EditTopLeftCell(wxWindow* window, SheetGrid* sheet, const char* text)
{
    // This cell counts in the whole matrix, while CellToRect wants a place within the grid's part.
    // With a first row of 400, matrix row 500 is grid row 100.
    const wxGridCellCoords cell = sheet->TopLeftCell();
    const wxRect rect =
        sheet->CellToRect(cell.GetRow() - sheet->RowAxis().First(), cell.GetCol() - sheet->ColAxis().First());
    // CellToRect answers in unscrolled coordinates, but a click needs a point in the window as it
    // is scrolled now.
    const wxPoint centre = sheet->CalcScrolledPosition(rect.GetPosition() + rect.GetSize() / 2);
    UserInput::Click(sheet->GetGridWindow(), centre);
    ASSERT_EQ(sheet->CursorCell(), cell);
    UserInput::Type(window, text);
    ASSERT_TRUE(sheet->IsCellEditControlShown());
    // GetCellEditor adds a reference for the caller, which the DecRef below gives back; left out,
    // the editor would leak.
    wxGridCellEditor* editor = sheet->GetCellEditor(sheet->GetGridCursorRow(), sheet->GetGridCursorCol());
    EXPECT_TRUE(editor->GetControl()->GetRect().Contains(centre)) << "the edit shows on its cell";
    editor->DecRef();
    UserInput::Key(window, GDK_KEY_Return);
}

TEST_P(FormValShapes, OpenAtOnceReachTheEndsAndKeepAFarEdit)
{
    const std::uint32_t rows = GetParam().rows;
    const std::uint32_t cols = GetParam().cols;
    matrix = Korvane(rows, cols);
    matrix.At(1, 1) = 1.5;
    matrix.At(rows, cols) = 5.5;
    // Set while the viewer is open and read after it has closed. It stays empty if the step stops
    // early, hence the assertion before its use.
    std::optional<wxGridCellCoords> middle;
    ASSERT_TRUE(Edit([&](wxWindow* window) {
        SheetGrid* sheet = SheetIn(window);
        ASSERT_EQ(sheet->Cells().Rows(), int(rows));
        ASSERT_EQ(sheet->Cells().Cols(), int(cols));
        EXPECT_EQ(CellText(window, 0, 0), "1.5");
        FocusCell(window, 0, 0);

        UserInput::Key(window, GDK_KEY_End, GDK_CONTROL_MASK);
        GuiTest::Pump();
        // CursorCell counts in the whole matrix, whereas the grid's own cursor row and column
        // count within the part it holds. That is why the labels and texts below are asked for
        // with the grid's numbers and still have to show the matrix's, counted from 1.
        EXPECT_EQ(sheet->CursorCell(), wxGridCellCoords(rows - 1, cols - 1));
        EXPECT_TRUE(CursorInView(sheet));
        EXPECT_EQ(LastShown(sheet, wxVERTICAL), int(rows) - 1);
        EXPECT_EQ(LastShown(sheet, wxHORIZONTAL), int(cols) - 1);
        EXPECT_EQ(sheet->GetRowLabelValue(sheet->GetGridCursorRow()), wxString::Format("%u", rows));
        EXPECT_EQ(sheet->GetColLabelValue(sheet->GetGridCursorCol()), wxString::Format("%u", cols));
        EXPECT_EQ(CellText(window, sheet->GetGridCursorRow(), sheet->GetGridCursorCol()), "5.5");
        TypeAndEnter(window, "7.3");
        UserInput::Key(window, GDK_KEY_Home, GDK_CONTROL_MASK);
        GuiTest::Pump();
        EXPECT_EQ(sheet->CursorCell(), wxGridCellCoords(0, 0));
        EXPECT_EQ(sheet->TopLeftCell(), wxGridCellCoords(0, 0));

        const wxPoint inside(10, 10);
        for (int orient : {wxVERTICAL, wxHORIZONTAL}) {
            const int count = orient == wxVERTICAL ? int(rows) : int(cols);
            // An axis this short, such as the single column of the 1000 x 1 shape, has nothing to
            // scroll.
            if (count < 100)
                continue;
            SCOPED_TRACE(orient == wxVERTICAL ? "rows" : "columns");
            DragThumb(sheet, orient, ThumbEnd(sheet, orient));
            EXPECT_EQ(LastShown(sheet, orient), count - 1) << "the thumb's end shows the last";
            DragThumb(sheet, orient, 0);
            EXPECT_EQ(Along(sheet->TopLeftCell(), orient), 0);
            // One step of the thumb is one row or column, so this stops five short of the end, and
            // four wheel steps must cover the rest. The single step back then shows that the view
            // is not stuck there.
            DragThumb(sheet, orient, ThumbEnd(sheet, orient) - 5);
            UserInput::Wheel(sheet->GetGridWindow(), inside, 4, orient == wxHORIZONTAL);
            EXPECT_EQ(LastShown(sheet, orient), count - 1) << "the wheel reaches the last";
            const int top = Along(sheet->TopLeftCell(), orient);
            UserInput::Wheel(sheet->GetGridWindow(), inside, -1, orient == wxHORIZONTAL);
            EXPECT_LT(Along(sheet->TopLeftCell(), orient), top) << "and goes back";
            // The thumb's position must map straight to the top cell: with 1000 rows, 500 puts row
            // 500 at the top.
            DragThumb(sheet, orient, count / 2);
            EXPECT_EQ(Along(sheet->TopLeftCell(), orient), count / 2);

            // Keys and the cursor scroll the grid inside its window, as far as its end; the
            // window then moves on with the view.
            const SheetAxis& axis = orient == wxVERTICAL ? sheet->RowAxis() : sheet->ColAxis();
            const int first = axis.First();
            const int visible = LastShown(sheet, orient) - Along(sheet->TopLeftCell(), orient) + 1;
            // The grid position at which the last row it holds comes into view. With 1000 rows
            // held and 20 visible it is 980, and the matrix row then at the top is the grid's
            // first row plus 980.
            const int windowEnd = axis.Shown() - visible;
            // Passing -1 leaves the other direction where it is.
            sheet->Scroll(orient == wxVERTICAL ? -1 : windowEnd, orient == wxVERTICAL ? windowEnd : -1);
            GuiTest::Pump();
            EXPECT_EQ(Along(sheet->TopLeftCell(), orient), first + windowEnd) << "the same rows in view";
            // Rows further on can be reached only if the grid's part has shifted, so its first row
            // must have grown. When the grid holds the whole axis there is nowhere to shift.
            EXPECT_TRUE(axis.Count() <= axis.Shown() || axis.First() > first) << "the window moved on";
            DragThumb(sheet, orient, count / 2);
        }
        // Both long axes have been left at their halfway point, so this is a cell far from either
        // end: (11585, 11585) in the largest square and (500, 0) in the column of 1000.
        middle = sheet->TopLeftCell();
        EditTopLeftCell(window, sheet, "3.5");

        // The corner selects every cell, also those beyond the window.
        UserInput::Click(sheet->GetGridCornerLabelWindow(), wxPoint(2, 2));
        // Checked at both ends, because on a long axis the grid never holds the first and the last
        // cell together. The last one showing 7.30 proves that the format reached cells that were
        // out of its part.
        UserInput::Key(window, GDK_KEY_2, GDK_CONTROL_MASK);
        UserInput::Key(window, GDK_KEY_Home, GDK_CONTROL_MASK);
        EXPECT_EQ(CellText(window, 0, 0), "1.50");
        UserInput::Key(window, GDK_KEY_End, GDK_CONTROL_MASK);
        EXPECT_EQ(CellText(window, sheet->GetGridCursorRow(), sheet->GetGridCursorCol()), "7.30");
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
    ASSERT_EQ(matrix.Rows(), rows);
    ASSERT_EQ(matrix.Cols(), cols);
    EXPECT_EQ(matrix.At(1, 1), 1.5);
    EXPECT_EQ(matrix.At(rows, cols), 7.3);
    ASSERT_TRUE(middle);
    // Sheet cells count from 0 and matrix elements from 1, so cell (500, 0) is element (501, 1).
    EXPECT_EQ(matrix.At(middle->GetRow() + 1, middle->GetCol() + 1), 3.5);
}

// At eight bytes an element, the square takes 4,294,791,200 bytes, just under 2^32, and one of
// 23171 would pass it. These tests therefore need several gigabytes of memory.
INSTANTIATE_TEST_SUITE_P(Limits, FormValShapes,
                         testing::Values(Shape{"ColumnOf1000", 1000, 1}, Shape{"OneRowOf30000000", 1, 30000000},
                                         Shape{"OneColumnOf120000000", 120000000, 1},
                                         Shape{"LargestSquare", 23170, 23170}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.what); });

} // namespace
