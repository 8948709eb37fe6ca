/*
 * Exercises how the main window creates, names, shows, renames and deletes listed matrices, and
 * how it reports sizes it can't store. A typical test opens the window, fills the list, and calls
 * a form method while a ModalScript is in scope; the script's steps act on the dialogs which that
 * call brings up, so it has to be built before the call. Results are then read back from the list
 * as Items, from the operand slots and their boxes, and from the matrices behind the items.
 * LargeBlocks shows whether large matrices are still alive and makes large allocations fail on
 * demand.
 */
#include "LargeBlocks.hpp"
#include "MainWindowTest.hpp"
#include "UserInput.hpp"
#include "XCursorWatch.hpp"
#include "XInput.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The ids by which GuiTest::Control finds the creator's controls. They mean something only
// together with the right window: 108 is the rows box here but the comment box in ViewerId.
enum CreatorId {
    CreatorOk = 101,
    CreatorCancel = 102,
    CreatorName = 104,
    CreatorRows = 108,
    CreatorColumns = 110,
    CreatorIdentity = 116,
    CreatorRandom = 117,
    CreatorIndex = 118,
    CreatorSquare = 119,
    CreatorComment = 121
};
enum ViewerId { ViewerOk = 103, ViewerName = 105, ViewerComment = 108 };

constexpr int wizardPages = 7;

// One list item as the user reads it.
struct Item {
    std::string name;
    std::string size;
    std::string comment;
    bool operator==(const Item&) const = default;
};

// Lets googletest print an Item as text when a comparison fails, instead of as raw bytes. It must
// stay in Item's namespace to be found.
std::ostream& operator<<(std::ostream& out, const Item& item)
{
    return out << "{" << item.name << ", " << item.size << ", " << item.comment << "}";
}

using Items = std::vector<Item>;

wxTextCtrl* Box(wxWindow* window, int id)
{
    return dynamic_cast<wxTextCtrl*>(GuiTest::Control(window, id));
}

std::string TextOf(wxWindow* window, int id)
{
    return Box(window, id)->GetValue().utf8_string();
}

// Replaces the box's whole text by typing, as a user who selects it all and types over it.
void TypeOver(wxWindow* window, int id, const char* text)
{
    wxTextCtrl* box = Box(window, id);
    UserInput::ClickIntoBox(box);
    box->SelectAll();
    // The key press empties the box even when the new text is "", where typing alone would leave
    // the old text standing.
    UserInput::Key(window, GDK_KEY_BackSpace);
    UserInput::Type(window, text);
}

// Types the two sizes with "square" off, so that each box keeps its own.
void TypeSizes(wxWindow* creator, const char* rows, const char* columns)
{
    // A click toggles the box, so it is clicked only when it is on.
    if (dynamic_cast<wxCheckBox*>(GuiTest::Control(creator, CreatorSquare))->GetValue())
        GuiTest::Click(GuiTest::Control(creator, CreatorSquare));
    TypeOver(creator, CreatorRows, rows);
    TypeOver(creator, CreatorColumns, columns);
}

// The start-up help gone through to its Finish button.
void FinishTheWizard(wxWindow* sheet)
{
    // The sheet opens on page 1, so six clicks on "Next >" lead to page 7, where "Finish" is
    // pressed.
    for (int page = 1; page < wizardPages; ++page)
        GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Next >"));
    GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Finish"));
}

// What the creator showed when it came up.
struct CreatorRecord {
    std::string index, name, rows, columns, comment;
};

// The main window with the list's items and the creator's and the confirmation's answers in
// reach. Each test opens the window itself, with its own answer to the start-up help.
class MatrixList : public MainWindowTest {
protected:
    // The inherited SetUp would already open a window, and a second opening in the test would
    // overwrite form and leave the first window undeleted.
    void SetUp() override {}

    // This and List(int) below hide the base fixture's List(rows, cols, ...), which these tests
    // therefore can't call unqualified.
    wxListCtrl* List() const { return dynamic_cast<wxListCtrl*>(form->lv_1->GetNative()); }

    Items Listed() const
    {
        Items items;
        for (WInt i = 0; i < form->lv_1->GetCount(); ++i)
            items.push_back({form->lv_1->GetItemText(i, 0).Std(), form->lv_1->GetItemText(i, 1).Std(),
                             form->lv_1->GetItemText(i, 2).Std()});
        return items;
    }
    // Gives the address of the matrix itself, so a pointer taken before a deletion can show
    // whether a shifted index still leads to the same matrix.
    Korvane* MatrixOf(WInt index) const { return static_cast<Korvane*>(form->lv_1->GetItemData(index)); }

    // Lists matrices named "A", "B", ... with comments "a", "b", ...
    void List(int count)
    {
        // The empty name makes AddMatrix choose the default one, which depends on how many items
        // are listed. On an empty list, List(3) gives A, B and C with comments a, b and c; a
        // second call would start its comments at "a" again.
        for (int k = 0; k < count; ++k)
            form->AddMatrix(Korvane(2, 3), "", std::string(1, char('a' + k)));
    }
    // Puts the item into a slot as a drop does: the slot and its box.
    void Slot(WInt& slot, WTextBox* box, WInt index)
    {
        // The slot is a reference to firstSlot or secondSlot, so the form's own field changes. The
        // caller must pass the box that belongs to it, textb_A or textb_B.
        slot = index;
        box->SetText(form->lv_1->GetItemText(index, 0));
    }
    std::string TextOf(WTextBox* box) const { return box->GetText().Std(); }

    // NewMatrix with the creator answered by act, after its first record was read.
    WInt NewMatrix(WInt type, WString& comment, CreatorRecord* seen, std::function<void(wxWindow*)> act)
    {
        ModalScript script({[&](wxWindow* creator) {
            // The record is taken before act runs, since act types over the boxes and closes the
            // creator. The leading :: is needed because the member TextOf hides the free function
            // that reads a box by its id.
            if (seen)
                *seen = {::TextOf(creator, CreatorIndex), ::TextOf(creator, CreatorName),
                         ::TextOf(creator, CreatorRows), ::TextOf(creator, CreatorColumns),
                         ::TextOf(creator, CreatorComment)};
            act(creator);
        }});
        return form->NewMatrix(type, comment);
    }
    // Deletes with the confirmation answered by the button.
    WBool Delete(WInt& index, WInt answer = WMessageBox::ResultYes)
    {
        // The index goes on by reference to DeleteMatrix, which steps it back after deleting, so a
        // test can check the value it comes back with.
        ModalScript script({ModalScript::ClickId(answer)});
        return form->DeleteMatrix(index);
    }
};

TEST_F(MatrixList, FinishingTheStartUpHelpListsTheTwoSamples)
{
    OpenWith(FinishTheWizard);
    EXPECT_EQ(Listed(), (Items{{"A", "[6x6]", "Test Matrix"}, {"B", "[6x1]", "Test Vector"}}));
    Korvane& first = *MatrixOf(0);
    ASSERT_EQ(first.Rows(), 6u) << "the first copy keeps its values when the local matrix is filled again";
    ASSERT_EQ(first.Cols(), 6u);
    for (std::uint32_t i = 1; i <= 6; ++i)
        for (std::uint32_t j = 1; j <= 6; ++j) {
            // Elements are addressed from 1, so the loops end at 6 inclusive. The size assertions
            // above have to hold before At is called.
            EXPECT_GE(first.At(i, j), 0.0);
            EXPECT_LE(first.At(i, j), 1.0);
        }
}

TEST_F(MatrixList, CancellingTheStartUpHelpLeavesTheListEmptyWithTheFirstTexts)
{
    Open();
    EXPECT_EQ(form->lv_1->GetCount(), 0);
    ASSERT_EQ(form->statusBar, form->GetStatusBar());
    EXPECT_EQ(form->statusBar->GetText(0), WString("p1"));
    EXPECT_EQ(form->statusBar->GetText(1), WString("p2"));
    EXPECT_EQ(form->combo_ops->GetText(), WString("copy"));
    // -1 marks an operand slot that holds no item.
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->secondSlot, -1);
}

TEST_F(MatrixList, TheListHasItsColumnsAndBothImageSizes)
{
    Open();
    const std::pair<const char*, int> columns[] = {{"Name", 100}, {"Size", 55}, {"Comments", 120}};
    ASSERT_EQ(List()->GetColumnCount(), 3);
    for (int c = 0; c < 3; ++c) {
        wxListItem column;
        // GetColumn fills in just the fields named in the mask, so without this line the text
        // would not be asked for. The width is read separately.
        column.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(List()->GetColumn(c, column));
        EXPECT_EQ(column.GetText(), columns[c].first);
        EXPECT_EQ(List()->GetColumnWidth(c), columns[c].second);
    }
    const std::pair<int, int> imageLists[] = {{wxIMAGE_LIST_NORMAL, 32}, {wxIMAGE_LIST_SMALL, 16}};
    for (const auto& [which, size] : imageLists) {
        const wxImageList* images = List()->GetImageList(which);
        ASSERT_NE(images, nullptr) << which;
        // Both lists have the same number of images, so one image index can serve an item in the
        // large and the small view.
        EXPECT_EQ(images->GetImageCount(), 3);
        EXPECT_EQ(images->GetSize(), wxSize(size, size));
    }
}

TEST_F(MatrixList, TheCreatorProposesTheNextNameAndABlankNameTakesIt)
{
    Open();
    CreatorRecord seen;
    WString comment = "Zeros";
    const WInt index = NewMatrix(1, comment, &seen, [](wxWindow* creator) {
        // Typing an empty text leaves the name box blank, and the matrix must then get the name
        // "A" that the creator had proposed.
        TypeOver(creator, CreatorName, "");
        TypeOver(creator, CreatorComment, "mine");
        GuiTest::Click(GuiTest::Control(creator, CreatorOk));
    });
    EXPECT_EQ(seen.index, "0");
    EXPECT_EQ(seen.name, "A");
    EXPECT_EQ(seen.rows, "3");
    EXPECT_EQ(seen.columns, "3");
    EXPECT_EQ(seen.comment, "Zeros");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(comment, WString("mine")) << "the creator's comment comes back";
    EXPECT_EQ(Listed(), (Items{{"A", "[3x3]", "mine"}}));
    EXPECT_EQ(MatrixOf(0)->At(2, 2), 0.0);
}

TEST_F(MatrixList, TheKindPickedInTheCreatorMakesTheMatrix)
{
    Open();
    List(2);
    CreatorRecord seen;
    WString comment = "Zeros";
    // The type passed in is 1, which gives zeros when nothing else is picked, as the test before
    // shows. The click on another kind inside the creator has to win over it.
    NewMatrix(1, comment, &seen, [](wxWindow* creator) {
        GuiTest::Click(GuiTest::Control(creator, CreatorRandom));
        TypeSizes(creator, "4", "5");
        GuiTest::Click(GuiTest::Control(creator, CreatorOk));
    });
    // Two items are already listed, so the new one has index 2 and the proposed name is 'A' + 2,
    // "C".
    EXPECT_EQ(seen.index, "2");
    EXPECT_EQ(seen.name, "C");
    ASSERT_EQ(Listed().size(), 3u);
    EXPECT_EQ(Listed()[2], (Item{"C", "[4x5]", "Zeros"})) << "the comment stays as proposed";
    Korvane& random = *MatrixOf(2);
    double sum = 0;
    for (std::uint32_t i = 1; i <= 4; ++i)
        for (std::uint32_t j = 1; j <= 5; ++j) {
            EXPECT_GE(random.At(i, j), 0.0);
            EXPECT_LE(random.At(i, j), 10.0);
            sum += random.At(i, j);
        }
    // A matrix of zeros would pass both range checks as well; the sum is what shows that random
    // values were filled in.
    EXPECT_GT(sum, 0.0);

    NewMatrix(1, comment, nullptr, [](wxWindow* creator) {
        GuiTest::Click(GuiTest::Control(creator, CreatorIdentity));
        TypeSizes(creator, "2", "3");
        GuiTest::Click(GuiTest::Control(creator, CreatorOk));
    });
    Korvane& identity = *MatrixOf(3);
    ASSERT_EQ(Listed()[3].size, "[2x3]");
    EXPECT_EQ(identity.At(1, 1), 1.0);
    EXPECT_EQ(identity.At(2, 2), 1.0);
    // The matrix isn't square: ones stand at (1, 1) and (2, 2), and the third column has no
    // diagonal element, so (2, 3) must be zero.
    EXPECT_EQ(identity.At(1, 2), 0.0);
    EXPECT_EQ(identity.At(2, 3), 0.0);
}

TEST_F(MatrixList, TheBusyPointerShowsWhileTheCreatorsMatrixIsFilledAndGoesAfterwards)
{
    Open();
    // The pointer rests where the creator comes up, so the fill begins just after it has gone
    // from under the pointer, as when the user has pressed OK.
    XInput input;
    input.MoveTo(CentreOnScreen(Native(form->lv_1))).Pause(50);
    ASSERT_TRUE(input.Play());
    // Lets the effects of the pointer's move settle before the watch starts, so that they aren't
    // taken for a change during the fill.
    GuiTest::PumpFor(100);
    XCursorWatch watch;
    ASSERT_TRUE(watch.Watching());
    GuiTest::PumpFor(100);
    WString comment = "Random";
    NewMatrix(3, comment, nullptr, [](wxWindow* creator) {
        // 6000 x 6000 is 36 million elements, which keeps the fill going long enough for the busy
        // pointer to be seen.
        TypeSizes(creator, "6000", "6000");
        GuiTest::Click(GuiTest::Control(creator, CreatorOk));
    });
    GuiTest::PumpFor(300);
    const std::vector<std::uint64_t> images = watch.Stop();
    ASSERT_EQ(form->lv_1->GetCount(), 1);
    // Three images are the least that a full change leaves: the pointer at rest, the busy one, and
    // the pointer at rest again. That is why the first and the last must be equal.
    ASSERT_GE(images.size(), 3u) << "the pointer changed while the matrix was filled";
    EXPECT_EQ(images.front(), images.back()) << "and came back afterwards";
    EXPECT_FALSE(wxIsBusy());
}

TEST_F(MatrixList, CancellingTheCreatorAddsNothing)
{
    Open();
    WString comment = "Identity";
    // Cancelling is reported as -1, which is no item's index, and the caller's comment must come
    // back as it went in.
    EXPECT_EQ(NewMatrix(2, comment, nullptr,
                        [](wxWindow* creator) { GuiTest::Click(GuiTest::Control(creator, CreatorCancel)); }),
              -1);
    EXPECT_EQ(form->lv_1->GetCount(), 0);
    EXPECT_EQ(comment, WString("Identity"));
}

// The default name for n listed matrices: 'A' + n while that is printable, then "M" and the
// item's number.
TEST_F(MatrixList, DefaultNamesFollowTheCountWithoutWrapping)
{
    Open();
    // 'A' is 65, so 61 listed matrices give 126, "~", while 62 give 127, which is not printable,
    // and the name becomes "M" with 62 + 1. The last two rows sit around the end of a byte: 65 +
    // 190 is 255 and 65 + 191 is 256, which would wrap to 0 if the code were kept in one byte.
    const std::pair<int, const char*> names[] = {{0, "A"},  {25, "Z"}, {26, "["},   {27, "\\"},    {31, "`"},
                                                 {32, "a"}, {61, "~"}, {62, "M63"}, {190, "M191"}, {191, "M192"}};
    int listed = 0;
    for (const auto& [n, name] : names) {
        // Fills the list up to n items, so the rows must be in ascending order. The matrix added
        // by the second check below counts too: after the row for 0 one item is listed, and 24
        // more are added to reach 25.
        for (; listed < n; ++listed)
            form->AddMatrix(Korvane(), "", "");
        EXPECT_EQ(form->DefaultName(), WString(name)) << n;
        EXPECT_EQ(form->lv_1->GetItemText(form->AddMatrix(Korvane(), "", ""), 0), WString(name)) << n;
        ++listed;
    }
}

TEST_F(MatrixList, DefaultNamesRepeatAfterADeletion)
{
    Open();
    List(3);
    WInt first = 0;
    ASSERT_TRUE(Delete(first));
    // With A deleted, B and C remain. Two items give 'A' + 2, so the new matrix is also called
    // "C": names follow the count and need not be unique.
    form->AddMatrix(Korvane(1, 1), "", "");
    EXPECT_EQ(Listed().back().name, "C");
}

TEST_F(MatrixList, AddingCopiesTheMatrixWithItsSizeAndName)
{
    Open();
    Korvane m(3, 2);
    m.At(1, 1) = 7.0;
    EXPECT_EQ(form->AddMatrix(m, "X", "given"), 0);
    // Changing the local matrix after the call shows whether the list holds its own copy, which
    // must still have 7.0.
    m.At(1, 1) = 8.0;
    EXPECT_EQ(Listed(), (Items{{"X", "[3x2]", "given"}}));
    EXPECT_EQ(MatrixOf(0)->At(1, 1), 7.0);
    EXPECT_EQ(FormMain::SizeText(Korvane(6, 1)), WString("[6x1]"));
}

TEST_F(MatrixList, TheQuestionNamesTheMatrixAndNoChangesNothing)
{
    Open();
    form->AddMatrix(Korvane(1, 1), "", "");
    std::string caption;
    std::string question;
    ModalScript script({[&](wxWindow* box) {
        // Caption and text are read before the click, because the answer closes the box.
        caption = box->GetLabel().utf8_string();
        question = MessageTextOf(box);
        GuiTest::Click(GuiTest::Control(box, WMessageBox::ResultNo));
    }});
    WInt index = 0;
    EXPECT_FALSE(form->DeleteMatrix(index));
    EXPECT_EQ(caption, "Matrix Manipulation");
    EXPECT_EQ(question, "Are you sure you want to delete Matrix\nA ()");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(form->lv_1->GetCount(), 1);
}

TEST_F(MatrixList, DeletingTheMatrixOfBothSlotsEmptiesBoth)
{
    Open();
    List(3);
    // Both slots point to the same item, so the deletion has to clear each of them and not stop at
    // the first match.
    Slot(form->firstSlot, form->textb_A, 1);
    Slot(form->secondSlot, form->textb_B, 1);
    WInt index = 1;
    EXPECT_TRUE(Delete(index));
    EXPECT_EQ(index, 0) << "the caller's index steps back";
    EXPECT_EQ(Listed(), (Items{{"A", "[2x3]", "a"}, {"C", "[2x3]", "c"}}));
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(TextOf(form->textb_A), "");
    EXPECT_EQ(TextOf(form->textb_B), "");
}

TEST_F(MatrixList, DeletingAMatrixListedBeforeASlotKeepsTheSlotOnItsMatrix)
{
    Open();
    List(4);
    Slot(form->firstSlot, form->textb_A, 2);
    Slot(form->secondSlot, form->textb_B, 0);
    // Deleting B at index 1 moves C from index 2 to 1, so the first slot must follow to 1 while
    // the second, at 0, lies before the gap and stays. The saved pointer proves that the slot
    // still leads to the same matrix and not merely to a valid index.
    Korvane* const firstMatrix = MatrixOf(2);
    WInt index = 1;
    EXPECT_TRUE(Delete(index));
    EXPECT_EQ(form->firstSlot, 1);
    EXPECT_EQ(MatrixOf(form->firstSlot), firstMatrix);
    EXPECT_EQ(TextOf(form->textb_A), "C");
    EXPECT_EQ(form->secondSlot, 0);
    EXPECT_EQ(TextOf(form->textb_B), "A");
}

TEST_F(MatrixList, DeletingReleasesTheMatrixOnceItsItemIsGone)
{
    Open();
    // The matrix passed in is a temporary that is gone when the statement ends, so the one large
    // block still alive is the one behind the list item.
    form->AddMatrix(Korvane(1000, 200), "", "");
    ASSERT_EQ(LargeBlocks::Alive(), 1);
    WInt index = 0;
    EXPECT_TRUE(Delete(index));
    EXPECT_EQ(LargeBlocks::Alive(), 0);

    form->AddMatrix(Korvane(1000, 200), "", "");
    // One item is listed, so 3 lies beyond the end. The call must fail without touching the index,
    // the item or its storage.
    WInt beyond = 3;
    EXPECT_FALSE(Delete(beyond)) << "an index that designates no item deletes nothing";
    EXPECT_EQ(beyond, 3);
    EXPECT_EQ(LargeBlocks::Alive(), 1);
    EXPECT_EQ(form->lv_1->GetCount(), 1);
}

TEST_F(MatrixList, TheViewerWritesBackTheCommentButNotTheName)
{
    Open();
    List(1);
    ModalScript script({[](wxWindow* viewer) {
        TypeOver(viewer, ViewerName, "Renamed");
        TypeOver(viewer, ViewerComment, "changed");
        GuiTest::Click(GuiTest::Control(viewer, ViewerOk));
    }});
    WInt index = 0;
    EXPECT_TRUE(form->ShowMatrix(index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Listed(), (Items{{"A", "[2x3]", "changed"}}));
}

TEST_F(MatrixList, AViewerWithoutStorageForTheSheetLeavesTheListedMatrixAsItWas)
{
    Open();
    List(1);
    Korvane big(1100, 1100);
    big.At(1100, 1100) = 7.0;
    form->AddMatrix(big, "", "big one");
    const Items before = Listed();
    std::string message;
    {
        // The refusal starts after the big matrix is listed, because adding it needs a large block
        // itself. Its scope ends before SameBits, which takes both matrices by value and so has to
        // copy them.
        LargeBlocks::Refusal refusal(std::size_t{1100} * 1100);
        ModalScript script({[&](wxWindow* box) {
            message = MessageTextOf(box);
            GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
        }});
        WInt index = 1;
        EXPECT_FALSE(form->ShowMatrix(index));
        EXPECT_EQ(script.Seen(), 1) << "the message alone, without the viewer";
    }
    EXPECT_NE(message.find("not enough memory"), std::string::npos) << message;
    EXPECT_EQ(Listed(), before);
    EXPECT_TRUE(SameBits(big, *MatrixOf(1)));
}

TEST_F(MatrixList, ShowingAnIndexWithoutAMatrixOpensNothing)
{
    Open();
    List(1);
    // The script has no steps, and its count must stay at 0. Index 1 is the first one past the
    // single listed item.
    ModalScript script({});
    WInt index = 1;
    EXPECT_FALSE(form->ShowMatrix(index));
    EXPECT_EQ(script.Seen(), 0);
}

// Renaming the first slot's matrix in place, ended with Enter or Esc.
struct RenameCase {
    // The text becomes part of the test's name, so it may hold only letters, digits and
    // underscores. The same goes for the field what in UnholdableSize.
    const char* how;
    unsigned key;
    const char* label;
};

class RenamingInPlace : public MatrixList, public testing::WithParamInterface<RenameCase> {};

TEST_P(RenamingInPlace, TheOperandBoxFollowsTheLabel)
{
    Open();
    List(2);
    Slot(form->firstSlot, form->textb_A, 1);
    // A text that matches no label shows that RenameMatrix itself rewrites the box, before the
    // user has typed anything.
    form->textb_A->SetText("stale");
    WInt index = 1;
    form->RenameMatrix(index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(TextOf(form->textb_A), "B") << "the box shows the current label at once";
    // The edit box has to exist before keys are sent, or they would go to another control.
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return List()->GetEditControl() != nullptr; }));
    // The text replaces the old label instead of being added to it: Enter must leave "Qx", not
    // "BQx", and Esc must bring back "B".
    UserInput::Type(form->GetNative(), "Qx");
    UserInput::Key(form->GetNative(), GetParam().key);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return List()->GetEditControl() == nullptr; }));
    // Dispatches what the end of the edit may have left in the queue, so that label and operand
    // box are read in their final state.
    GuiTest::Pump();
    EXPECT_EQ(form->lv_1->GetItemText(1, 0), WString(GetParam().label));
    EXPECT_EQ(TextOf(form->textb_A), GetParam().label);
    EXPECT_EQ(TextOf(form->textb_B), "");
}

INSTANTIATE_TEST_SUITE_P(EnterOrEscape, RenamingInPlace,
                         testing::Values(RenameCase{"Enter", GDK_KEY_Return, "Qx"},
                                         RenameCase{"Escape", GDK_KEY_Escape, "B"}),
                         [](const testing::TestParamInfo<RenameCase>& info) { return info.param.how; });

// Sizes the creator lets through that no matrix can hold, and one whose storage is refused.
struct UnholdableSize {
    const char* what;
    const char* rows;
    const char* columns;
    // The size from which LargeBlocks refuses an allocation. SIZE_MAX leaves ordinary allocations
    // alone, so those rows test the size check and not a failed allocation.
    std::size_t refusedFrom;
    const char* message;
};

class UnholdableSizes : public MatrixList, public testing::WithParamInterface<UnholdableSize> {};

TEST_P(UnholdableSizes, AreToldByTheMainWindowAndChangeNothing)
{
    Open();
    List(3);
    Slot(form->firstSlot, form->textb_A, 2);
    Slot(form->secondSlot, form->textb_B, 0);
    const Items before = Listed();
    LargeBlocks::Refusal refusal(GetParam().refusedFrom);
    wxWindow* owner = nullptr;
    std::string message;
    // Two dialogs come in turn: the creator, which accepts the sizes and closes, and then the
    // message box. The second step records the box's parent, which must be the main window and not
    // the creator.
    ModalScript script({[](wxWindow* creator) {
                            TypeSizes(creator, GetParam().rows, GetParam().columns);
                            GuiTest::Click(GuiTest::Control(creator, CreatorOk));
                        },
                        [&](wxWindow* box) {
                            owner = box->GetParent();
                            message = MessageTextOf(box);
                            GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
                        }});
    WString comment;
    EXPECT_EQ(form->NewMatrix(1, comment), -1);
    EXPECT_EQ(script.Seen(), 2);
    EXPECT_EQ(owner, wxGetTopLevelParent(form->GetNative()));
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    EXPECT_EQ(Listed(), before);
    EXPECT_EQ(form->firstSlot, 2);
    EXPECT_EQ(form->secondSlot, 0);
    // (2, 3) is the last element of a 2 x 3 matrix, and reading it also shows that slot 2 still
    // has its matrix behind it.
    EXPECT_EQ(MatrixOf(2)->At(2, 3), 0.0) << "the listed matrices are intact";
}

// 99999 x 99999 is 9,999,800,001 elements, more than 32 bits can count. In the second row
// 99999999999 alone exceeds 32 bits, even with a single column. The third size can be counted, but
// its 25 million elements of 8 bytes need 200 million bytes, well past the limit of 64 << 20,
// which is 67,108,864.
INSTANTIATE_TEST_SUITE_P(Sizes, UnholdableSizes,
                         testing::Values(UnholdableSize{"TooManyElements", "99999", "99999", SIZE_MAX, "too large"},
                                         UnholdableSize{"SaturatedCount", "99999999999", "1", SIZE_MAX, "too large"},
                                         UnholdableSize{"StorageRefused", "5000", "5000", std::size_t{64} << 20,
                                                        "not enough memory"}),
                         [](const testing::TestParamInfo<UnholdableSize>& info) { return info.param.what; });

TEST_F(MatrixList, ClosingTheWindowWithoutQuitReleasesTheListedMatrices)
{
    Open();
    form->AddMatrix(Korvane(1000, 200), "", "");
    form->AddMatrix(Korvane(200, 1000), "", "");
    ASSERT_EQ(LargeBlocks::Alive(), 2);
    SetMainForm(nullptr); // no quit request left for the test's own loop
    GuiTest::PressCloseBox(form->GetNative());
    // Closing destroys the native window while the form object lives on until TearDown. The count
    // below therefore shows that the matrices are released by the closing and not by the
    // destructor.
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    EXPECT_EQ(LargeBlocks::Alive(), 0);
}

TEST_F(MatrixList, DeletingTheWindowObjectReleasesTheListedMatrices)
{
    Open();
    form->AddMatrix(Korvane(1000, 200), "", "");
    ASSERT_EQ(LargeBlocks::Alive(), 1);
    delete form;
    // TearDown deletes form as well, so the pointer must be null by then or the object would be
    // deleted twice.
    form = nullptr;
    EXPECT_EQ(LargeBlocks::Alive(), 0);
}

} // namespace
