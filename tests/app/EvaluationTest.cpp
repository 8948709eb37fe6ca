/*
 * Evaluates matrices through the main window and checks what a user would find there afterwards.
 * The table-driven test lists the operands, fills the two slots and the operator box, presses the
 * evaluate button and then expects either one new list item or an unchanged list, with or without
 * a message. Separate tests cover the result viewer, chained evaluations, a product too large to
 * hold and the busy pointer. A modal window runs while the button press is still being handled, so
 * the script that answers it must exist before the press.
 */
#include "MainWindowTest.hpp"
#include "XCursorWatch.hpp"
#include "XInput.hpp"

#include "engine/Korvane.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The size is stated apart from the values, so a matrix without elements, such as 2 by 0, can be
// listed too.
struct Listed {
    std::uint32_t rows;
    std::uint32_t cols;
    const char* name;
    const char* comment;
    // The matrix's rows; random values when empty.
    std::vector<std::vector<double>> values = {};
};

using Operands = std::vector<Korvane>;
// The engine's own operation on copies of the listed matrices, for the result's bits.
using Expected = std::function<Korvane(Operands&)>;

// The listed result's name, size text and comment.
struct Result {
    // Null means that nothing is listed; the size and comment are read only when a name is set.
    const char* name = nullptr;
    const char* size = nullptr;
    const char* comment = nullptr;
};

struct Case {
    const char* title;
    const char* word;
    std::vector<Listed> listed;
    // Slots hold list positions counted from zero, and -1 leaves a slot empty. Both slots may hold
    // the same position.
    WInt first;
    WInt second;
    // The listed result; none when nothing is listed.
    Result result;
    // Left empty in cases without a result. Calling an empty std::function throws, so the test
    // must return before the call when the result has no name.
    Expected expected;
    // The message shown, caption first; empty for none.
    std::string message;
};

// Names the case in the test's output.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.title;
}

// These strings must stay above the decision table: it copies them while it is initialized, and
// objects in one source file are initialized in the order of their definitions.
const std::string needsOne = "Matrix Operation: Operation needs only one parameter.";
const std::string needsTwo = "Matrix Operation: Operation needs two parameters.";
const std::string nullOperation = "Matrix Operation: Null Operation. No operator used.";
const std::string sameSize = "Matrix Operation: Operation needs matrices of the same size.";
const std::string innerSizes =
    "Matrix Operation: Operation needs as many columns in the first matrix as rows in the second.";
const std::string squareDivisor =
    "Matrix Operation: Operation needs a square first matrix with as many rows as the second.";
const std::string singular = "Matrix Operation: Matrix is singular.";

const Listed a33{3, 3, "A", ""};
const Listed b33{3, 3, "B", ""};
// Only the comment says identity; with no rows given, the values are random. Its use is the label,
// where a comment takes the place of the name: "A+Identity", not "A+B".
const Listed identity{3, 3, "B", "Identity"};
const Listed zeros{3, 3, "Z", "Zeros", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
// The zero in the first diagonal place means the reduction cannot start without exchanging the
// rows.
const Listed exchange{2, 2, "E", "", {{0, 1}, {1, 0}}};

// The operands are indexed by their place in the list, not by slot, so these functions spell out
// the order that a case's slots ask for.
Korvane First(Operands& m)
{
    return m[0];
}

Korvane MinusSecond(Operands& m)
{
    return -m[1];
}

Korvane FirstInverted(Operands& m)
{
    return Inverted(m[0]);
}

// The true inverse of the rows (0, 1), (1, 0), which the reduction reaches by a row exchange.
Korvane ExchangedInverse(Operands&)
{
    // Only the two ones are written, so the comparison relies on a new matrix starting with zeros.
    // Stating the answer here, without calling Inverted, checks the inverse itself and not just
    // that the window passes it on.
    Korvane inverse(2, 2);
    inverse.At(1, 2) = 1;
    inverse.At(2, 1) = 1;
    return inverse;
}

Korvane Sum(Operands& m)
{
    return m[0] + m[1];
}

// Belongs to slots 1 and 0: the first slot holds the second listed matrix, so the label is "B-A".
Korvane SecondMinusFirst(Operands& m)
{
    return m[1] - m[0];
}

Korvane FirstTwice(Operands& m)
{
    return m[0] + m[0];
}

Korvane Product(Operands& m)
{
    return m[0] * m[1];
}

// The words, results and texts are the decision table's own tests; these cases follow the
// slots, the labels, the messages and the listing through the window.
const std::vector<Case> decisionTable = {
    {"InvOfNothing", "inv", {a33}, -1, -1, {}, {}, ""},
    {"NoWordNoOperand", "", {a33}, -1, -1, {}, {}, nullOperation},
    {"CopyOfRandom", "copy", {{4, 2, "A", "Random"}}, 0, -1, {"B", "[4x2]", "Random"}, First, ""},
    {"SubOfTheSecondSlotAlone", "sub", {a33, b33}, -1, 1, {"C", "[3x3]", "-B"}, MinusSecond, ""},
    {"MulOfOne", "mul", {a33}, 0, -1, {}, {}, needsTwo},
    {"XpsOfEmpty", "xps", {{0, 0, "A", ""}}, 0, -1, {}, {}, ""},
    {"InvOfOne", "inv", {a33}, 0, -1, {"B", "[3x3]", "!A"}, FirstInverted, ""},
    {"InvNeedingARowExchange", "inv", {exchange}, 0, -1, {"B", "[2x2]", "!E"}, ExchangedInverse, ""},
    {"InvOfSingular", "inv", {zeros}, 0, -1, {}, {}, singular},
    {"InvOfTwo", "inv", {a33, b33}, 0, 1, {}, {}, needsOne},
    {"AddNameAndComment", "add", {a33, identity}, 0, 1, {"C", "[3x3]", "A+Identity"}, Sum, ""},
    {"SlotsInTheOtherOrder", "sub", {a33, b33}, 1, 0, {"C", "[3x3]", "B-A"}, SecondMinusFirst, ""},
    {"TheSameItemInBothSlots", "add", {a33}, 0, 0, {"B", "[3x3]", "A+A"}, FirstTwice, ""},
    {"EmptyInnerSizes", "mul", {{2, 0, "A", ""}, {0, 3, "B", ""}}, 0, 1, {"C", "[2x3]", "A*B"}, Product, ""},
    {"NoWordTwoOperands", "", {a33, b33}, 0, 1, {}, {}, nullOperation},
    {"AddOfUnequalSizes", "add", {{2, 2, "A", ""}, b33}, 0, 1, {}, {}, sameSize},
    {"MulOfMismatchedSizes", "mul", {{2, 3, "A", ""}, {2, 3, "B", ""}}, 0, 1, {}, {}, innerSizes},
    {"DivOfTheTestVectorByTheTestMatrix",
     "div",
     {{6, 1, "A", "Test Vector"}, {6, 6, "B", "Test Matrix"}},
     0,
     1,
     {},
     {},
     squareDivisor},
};

class DecisionTable : public MainWindowTest, public testing::WithParamInterface<Case> {};

// Runs one row of the table. Everything that must survive the evaluation is copied before the
// press and compared after it.
TEST_P(DecisionTable, PressingEqualsListsTheResultOrSaysWhy)
{
    const Case& c = GetParam();
    for (const Listed& listed : c.listed) {
        const WInt index = List(listed.rows, listed.cols, listed.name, listed.comment);
        // The rows in the table count from 0 while At counts from 1, hence the added ones. With no
        // rows given the loop does nothing and the random values stay.
        for (std::uint32_t i = 0; i < listed.values.size(); ++i)
            for (std::uint32_t j = 0; j < listed.values[i].size(); ++j)
                MatrixAt(index).At(i + 1, j + 1) = listed.values[i][j];
    }
    SetOperands(c.first, c.second);
    form->combo_ops->SetText(c.word);
    // Stops here if the box did not take the word, since any later failure would then be about a
    // different operator.
    ASSERT_EQ(form->combo_ops->GetText(), WString(c.word));
    Operands before;
    for (WInt i = 0; i < static_cast<WInt>(c.listed.size()); ++i)
        before.push_back(MatrixAt(i));
    const std::string boxA = form->textb_A->GetText().Std();
    const std::string boxB = form->textb_B->GetText().Std();

    std::vector<std::string> messages;
    wxWindow* owner = nullptr;
    {
        // The owner is read before the answer, because answering closes the box.
        ModalScript script({[&](wxWindow* box) {
            owner = box->GetParent();
            Answer("OK", &messages)(box);
            // The box wraps a long text at its width.
            std::replace(messages.back().begin(), messages.back().end(), '\n', ' ');
        }});
        Press(form->cb_eval);
        GuiTest::Pump();
    }

    // Comparing whole lists catches a missing message, a wrong one and a second one alike.
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (!c.message.empty()) {
        EXPECT_EQ(owner, TopLevel()) << "the main window owns the message";
    }
    for (WInt i = 0; i < static_cast<WInt>(c.listed.size()); ++i)
        EXPECT_TRUE(SameBits(before[i], MatrixAt(i))) << "operand " << i << " is left as it was";
    const WInt count = static_cast<WInt>(c.listed.size());
    // Without a result the list, both slots and both boxes must be as they were before the press.
    if (!c.result.name) {
        EXPECT_EQ(form->lv_1->GetCount(), count) << "nothing is listed";
        EXPECT_EQ(form->firstSlot, c.first);
        EXPECT_EQ(form->secondSlot, c.second);
        EXPECT_EQ(form->textb_A->GetText().Std(), boxA);
        EXPECT_EQ(form->textb_B->GetText().Std(), boxB);
        return;
    }
    // An assertion, because the lines below read the item at this position and need it to exist.
    ASSERT_EQ(form->lv_1->GetCount(), count + 1);
    EXPECT_EQ(NameAt(count), c.result.name);
    EXPECT_EQ(CommentAt(count), c.result.comment);
    // The operation takes its operands by non-const reference, so it works on another copy.
    Operands operands = before;
    const Korvane expected = c.expected(operands);
    EXPECT_TRUE(SameBits(expected, MatrixAt(count)));
    EXPECT_EQ(form->lv_1->GetItemText(count, 1), WString(c.result.size));
    // The result moves into the first slot and the second is emptied, ready for the next
    // operation.
    EXPECT_EQ(form->firstSlot, count);
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), c.result.name);
    EXPECT_EQ(form->textb_B->GetText().Std(), "");
    auto* list = dynamic_cast<wxListCtrl*>(Native(form->lv_1));
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->GetEditControl(), nullptr) << "the new item's name is being edited";
}

// The title becomes part of the test's name, so titles must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WordsByOperands, DecisionTable, testing::ValuesIn(decisionTable),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });

using Evaluation = MainWindowTest;

// With the box checked, the result is shown in a viewer first, and the first box gets the new name
// only after that.
TEST_F(Evaluation, WithShowResultContentsTheViewerOpensOnTheResultAndItsNameFillsTheFirstBox)
{
    List(2, 2, "A", "");
    List(2, 2, "B", "");
    SetOperands(0, 1);
    form->textb_A->SetText("old");
    form->combo_ops->SetText("add");
    GuiTest::Click(Native(form->checkbox_1));
    ASSERT_TRUE(form->checkbox_1->GetChecked());
    std::string boxAWhileViewing;
    wxString viewerTitle;
    {
        ModalScript script({[&](wxWindow* viewer) {
            // Has to be read while the viewer is open; once the press returns, the box already
            // holds "C".
            boxAWhileViewing = form->textb_A->GetText().Std();
            viewerTitle = viewer->GetLabel();
            ModalScript::ClickButton("OK")(viewer);
        }});
        Press(form->cb_eval);
        EXPECT_EQ(script.Seen(), 1);
    }
    EXPECT_EQ(boxAWhileViewing, "old") << "the box is written once the viewer has closed";
    EXPECT_EQ(form->textb_A->GetText().Std(), "C");
    // The operands are items 0 and 1, so the result is item 2.
    EXPECT_EQ(form->firstSlot, 2);
    EXPECT_EQ(CommentAt(2), "A+B");
    auto* list = dynamic_cast<wxListCtrl*>(Native(form->lv_1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetEditControl(), nullptr) << "no rename after the viewer";
}

// A+B becomes item 2 and goes into the first slot; multiplying it by item 0 gives item 3. The sum
// gets parentheses in the new label, as "A+B*A" would mean something else.
TEST_F(Evaluation, TheResultBecomesTheFirstOperandOfTheNextEvaluation)
{
    List(3, 3, "A", "");
    List(3, 3, "B", "");
    SetOperands(0, 1);
    form->combo_ops->SetText("add");
    Press(form->cb_eval);
    // The first result leaves its name being edited. A real Escape key ends that before the next
    // evaluation, with the pointer first moved to a point inside the window.
    XInput escape;
    escape.MoveTo(XInput::OnScreen(form->GetClientNative(), {5, 5})).Key(XK_Escape).Pause(50);
    ASSERT_TRUE(escape.Play());
    ASSERT_NE(form->GetNative(), nullptr) << "Esc ended the rename, not the window";
    SetOperands(form->firstSlot, 0);
    form->combo_ops->SetText("mul");
    Press(form->cb_eval);
    ASSERT_EQ(form->lv_1->GetCount(), 4);
    EXPECT_EQ(CommentAt(3), "(A+B)*A");
    // Bits are compared, so the expected value must be built in the same order: the sum first,
    // then the product.
    EXPECT_TRUE(SameBits((MatrixAt(0) + MatrixAt(1)) * MatrixAt(0), MatrixAt(3)));
}

// A column of 32768 times a row of 32768 would need 32768 x 32768 = 1073741824 elements, although
// both operands are small.
TEST_F(Evaluation, AResultTooLargeToHoldIsReportedAndNothingIsListed)
{
    List(32768, 1, "A", "");
    List(1, 32768, "B", "");
    SetOperands(0, 1);
    const Korvane a = MatrixAt(0);
    const Korvane b = MatrixAt(1);
    form->combo_ops->SetText("mul");
    std::vector<std::string> messages;
    {
        ModalScript script({Answer("OK", &messages)});
        Press(form->cb_eval);
    }
    ASSERT_EQ(messages.size(), 1u);
    // Only the caption and the size are checked; the rest of the wording is left open.
    EXPECT_EQ(messages[0].rfind("Matrix Operation: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("32768 x 32768"), std::string::npos) << messages[0];
    EXPECT_EQ(form->lv_1->GetCount(), 2);
    EXPECT_TRUE(SameBits(a, MatrixAt(0)));
    EXPECT_TRUE(SameBits(b, MatrixAt(1)));
    EXPECT_EQ(form->firstSlot, 0);
    EXPECT_EQ(form->secondSlot, 1);
    EXPECT_FALSE(wxIsBusy()) << "the busy pointer is gone";

    // A small evaluation after the failure: A+A is again 32768 by 1 and becomes the third item.
    form->combo_ops->SetText("add");
    SetOperands(0, 0);
    Press(form->cb_eval);
    EXPECT_EQ(form->lv_1->GetCount(), 3) << "the program goes on working";
}

// Each of the 4000000 elements sums 2000 products, which keeps the window busy long enough for the
// pointer change to be seen.
TEST_F(Evaluation, TheBusyPointerShowsWhileALargeProductIsComputedAndGoesAfterwards)
{
    List(2000, 2000, "A", "");
    List(2000, 2000, "B", "");
    SetOperands(0, 1);
    form->combo_ops->SetText("mul");
    XInput input;
    // The pointer is put on the button before the watch starts, so that a change of image on the
    // way there is not recorded.
    input.MoveTo(CentreOnScreen(Native(form->cb_eval))).Pause(50);
    ASSERT_TRUE(input.Play());
    GuiTest::PumpFor(100);
    XCursorWatch watch;
    ASSERT_TRUE(watch.Watching());
    GuiTest::PumpFor(100);
    Press(form->cb_eval);
    GuiTest::PumpFor(300);
    const std::vector<std::uint64_t> images = watch.Stop();
    EXPECT_EQ(form->lv_1->GetCount(), 3);
    // Three images are the least that can show the normal pointer, the busy one and the normal one
    // again.
    ASSERT_GE(images.size(), 3u) << "the pointer changed while the product was computed";
    EXPECT_EQ(images.front(), images.back()) << "and came back afterwards";
}

// The sign counts wherever it stands, even in front as in "-1" or inside a plain name as in "Test
// Matrix+". Products, quotients, "!A" and "~A" need no parentheses.
TEST(NeedsParentheses, OnlyAPlusOrAMinusCounts)
{
    for (const char* label : {"+", "-", "A+B", "-1", "x-", "Test Matrix+"})
        EXPECT_TRUE(FormMain::NeedsParentheses(label)) << label;
    for (const char* label : {"", "A", "A*B", "A/B", "!A", "~A", "(A)", "Test Matrix"})
        EXPECT_FALSE(FormMain::NeedsParentheses(label)) << label;
}

} // namespace
