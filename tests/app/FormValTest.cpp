#include "GuiTest.hpp"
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

namespace {

SheetGrid* SheetIn(wxWindow* window)
{
    if (auto* sheet = dynamic_cast<SheetGrid*>(window))
        return sheet;
    for (wxWindow* child : window->GetChildren())
        if (SheetGrid* sheet = SheetIn(child))
            return sheet;
    return nullptr;
}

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
    for (std::uint32_t k = 0; k < 12; ++k)
        m.At(k / 4 + 1, k % 4 + 1) = values[k];
    return m;
}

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
    gtk_menu_item_activate(GTK_MENU_ITEM(item->GetMenuItem()));
    GuiTest::Pump();
}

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
    FormValTest() { application.SetModule(&EmbeddedResources::Program()); }

    // Runs the viewer/editor on the values, with the step acting on its window.
    bool Edit(ModalScript::Step step)
    {
        ModalScript script({std::move(step)});
        bool ok = form.Edit(nullptr, name, matrix, comment);
        EXPECT_EQ(script.Seen(), 1);
        return ok;
    }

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

struct Ending {
    const char* how;
    ModalScript::Step end;
};

class FormValEnding : public FormValTest, public testing::WithParamInterface<Ending> {};

TEST_P(FormValEnding, HandsBackWhatCameInAfterEdits)
{
    const std::vector<std::uint64_t> before = BitsOf(matrix);
    EXPECT_FALSE(Edit([](wxWindow* window) {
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
                                                    FocusCell(window, 0, 0);
                                                    UserInput::Key(window, GDK_KEY_Escape);
                                                }},
                                         Ending{"CloseBox", ModalScript::PressCloseBox()}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.how); });

TEST_F(FormValTest, MatricesWithoutRowsOrColumnsKeepTheirShape)
{
    for (auto [rows, cols] : {std::pair{0u, 3u}, std::pair{4u, 0u}, std::pair{0u, 0u}, std::pair{2147483647u, 0u}}) {
        matrix = Korvane(rows, cols);
        ASSERT_TRUE(Edit([&](wxWindow* window) {
            EXPECT_EQ(SheetIn(window)->GetNumberRows(), int(rows));
            EXPECT_EQ(SheetIn(window)->GetNumberCols(), int(cols));
            UserInput::Key(window, GDK_KEY_2, GDK_CONTROL_MASK);
            GuiTest::Click(GuiTest::Control(window, 103));
        }));
        EXPECT_EQ(matrix.Rows(), rows);
        EXPECT_EQ(matrix.Cols(), cols);
    }
}

TEST_F(FormValTest, AColumnVectorShowsOneCellPerElement)
{
    matrix = Numbered(6, 1);
    ASSERT_TRUE(Edit([](wxWindow* window) {
        EXPECT_EQ(SheetIn(window)->GetNumberRows(), 6);
        EXPECT_EQ(SheetIn(window)->GetNumberCols(), 1);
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
        sheet->SelectBlock(2, 2, 2, 3);
        ASSERT_EQ(CellText(window, 2, 3), "3.141592654");

        struct Choice {
            int commandId;
            bool byKey;
            const char* shown;
        };
        const Choice choices[] = {{1002, false, "3.14"},   {1004, true, "3.1416"},       {1003, true, "3.14E+00"},
                                  {1004, false, "3.1416"}, {1003, false, "3.14E+00"},    {1001, true, "3.141592654"},
                                  {1002, true, "3.14"},    {1001, false, "3.141592654"}, {1002, false, "3.14"}};
        for (const Choice& choice : choices) {
            if (choice.byKey)
                UserInput::Key(window, GDK_KEY_1 + (choice.commandId - 1001), GDK_CONTROL_MASK);
            else
                Activate(FormatItem(window, choice.commandId));
            EXPECT_EQ(CellText(window, 2, 3), choice.shown) << choice.commandId << (choice.byKey ? " by key" : "");
        }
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
        Box(window, 108)->ChangeValue("edited");
        Box(window, 105)->SetFocus();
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
        ASSERT_TRUE(GuiTest::ResizeClient(window, client, size.x + 100, size.y));
        EXPECT_EQ(SheetIn(window)->GetRect().width, sheet.width + 100);
        EXPECT_EQ(Box(window, 105)->GetRect().width, nameBox.width + 30);
        EXPECT_EQ(GuiTest::Control(window, 107)->GetRect().x, label.x + 30);
        EXPECT_EQ(Box(window, 108)->GetRect().x, commentBox.x + 30);
        EXPECT_EQ(Box(window, 108)->GetRect().width, commentBox.width + 70);
        GuiTest::Click(GuiTest::Control(window, 103));
    }));
}

} // namespace
