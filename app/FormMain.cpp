#include "app/FormMain.hpp"

#include "app/FormInfo.hpp"
#include "app/FormVal.hpp"
#include "engine/MatrixStorageError.hpp"
#include "platform/core/WDragDropEventData.hpp"
#include "platform/ui/WBusyCursor.hpp"
#include "platform/ui/WMenuItem.hpp"
#include "platform/ui/WMessageBox.hpp"
#include "platform/ui/WStatusBar.hpp"

#include <utility>

const WEventHandler __FormMain_Base::ownSetUp = WHandler(&FormMain::FormSetUp);

FormMain::FormMain() : firstSlot(-1), secondSlot(-1), statusBar(nullptr) {}

FormMain::~FormMain() = default;

WBool FormMain::FormSetUp(WObject*, WEventData*)
{
    // The start-up help, before the window shows itself.
    if (helpWizard)
        helpWizard->Open(this);
    return false;
}

namespace {

// The kinds of matrix the creator makes.
constexpr WInt zerosType = 1;
constexpr WInt identityType = 2;
constexpr WInt randomType = 3;

// The drag format of the list's matrices.
const char* const matrixFormat = "Mtx";

const char* const operationCaption = "Matrix Operation";
const char* const needsOneParameter = "Operation needs only one parameter.";
const char* const needsTwoParameters = "Operation needs two parameters.";
const char* const nullOperation = "Null Operation. No operator used.";

// Calls operation(i) for every item whose state under mask is set, in list order. The count
// is read again after each call: a deletion steps i back, so the item that moved into its
// place is looked at next.
template <class Operation>
void ForEachItemWith(WListView& list, WUInt mask, Operation operation)
{
    for (WInt i = 0; i < list.GetCount(); ++i)
        if (list.GetItemState(i, mask) != 0)
            operation(i);
}

// A listed matrix taken as an operand, with the label it shows in the expression.
struct Operand {
    const Korvane* matrix = nullptr;
    WString label;
};

// What one evaluation gives: a result and its expression text, or the message that says why
// the operator does not apply.
struct Evaluation {
    Korvane result;
    WString text;
    const char* message = nullptr;
};

Evaluation Refused(const char* message)
{
    return {Korvane(), WString(), message};
}

// The sign and the label, the label in parentheses when it holds a sign of its own.
WString Signed(const char* sign, const WString& label)
{
    return FormMain::NeedsParentheses(label) ? sign + ("(" + label + ")") : sign + label;
}

Evaluation WithOneOperand(const WString& word, Korvane x, const WString& label)
{
    if (word == "copy" || word == "add")
        return {x, label};
    if (word == "sub")
        return {-x, Signed("-", label)};
    if (word == "xps")
        return {Transposed(x), Signed("~", label)};
    if (word == "inv")
        return {Inverted(x), Signed("!", label)};
    if (word == "mul" || word == "div")
        return Refused(needsTwoParameters);
    return {};
}

Evaluation WithTwoOperands(const WString& word, const Korvane& a, const WString& la, const Korvane& b,
                           const WString& lb)
{
    if (word == "add")
        return {a + b, la + "+" + lb};
    if (word == "sub")
        return {a - b, la + "-" + lb};
    if (word == "mul")
        return {a * b, Signed("", la) + Signed("*", lb)};
    if (word == "div")
        return {LeftDivide(a, b), Signed("", la) + Signed("/", lb)};
    if (word == "copy" || word == "xps" || word == "inv")
        return Refused(needsOneParameter);
    return {};
}

} // namespace

WBool FormMain::NeedsParentheses(WString label)
{
    return label.Position('+') >= 0 || label.Position('-') >= 0;
}

WBool FormMain::MenuZeroMatrixClick(WObject*, WEventData*)
{
    NewCommentedMatrix(zerosType, "Zeros");
    return false;
}

WBool FormMain::MenuIdentityMatrixClick(WObject*, WEventData*)
{
    NewCommentedMatrix(identityType, "Identity");
    return false;
}

WBool FormMain::MenuRandomMatrixClick(WObject*, WEventData*)
{
    NewCommentedMatrix(randomType, "Random");
    return false;
}

WBool FormMain::MenuSmallIconsClick(WObject*, WEventData*)
{
    ChooseView(itemSmallIcons, WListView::SmallIcons);
    return false;
}

WBool FormMain::MenuLargeIconsClick(WObject*, WEventData*)
{
    ChooseView(itemLargeIcons, WListView::LargeIcons);
    return false;
}

WBool FormMain::MenuListClick(WObject*, WEventData*)
{
    ChooseView(itemList, WListView::List);
    return false;
}

WBool FormMain::MenuReportClick(WObject*, WEventData*)
{
    ChooseView(itemReport, WListView::Report);
    return false;
}

WBool FormMain::MenuSelectAllClick(WObject*, WEventData*)
{
    for (WInt i = 0; i < lv_1->GetCount(); ++i)
        lv_1->SetItemState(i, WListView::Selected, WListView::Selected);
    return false;
}

WBool FormMain::MenuSelectNoneClick(WObject*, WEventData*)
{
    for (WInt i = 0; i < lv_1->GetCount(); ++i)
        lv_1->SetItemState(i, 0, WListView::Selected);
    return false;
}

WBool FormMain::MenuSelectInvertClick(WObject*, WEventData*)
{
    lv_1->SetFocus();
    for (WInt i = 0; i < lv_1->GetCount(); ++i) {
        const WUInt selected = lv_1->GetItemState(i, WListView::Selected);
        lv_1->SetItemState(i, selected ? 0 : WListView::Selected, WListView::Selected);
    }
    return false;
}

WBool FormMain::MenuAdditionClick(WObject*, WEventData*)
{
    combo_ops->SetText("add");
    return false;
}

WBool FormMain::MenuSubtractClick(WObject*, WEventData*)
{
    combo_ops->SetText("sub");
    return false;
}

WBool FormMain::MenuMultiplyClick(WObject*, WEventData*)
{
    combo_ops->SetText("mul");
    return false;
}

WBool FormMain::MenuDivideClick(WObject*, WEventData*)
{
    combo_ops->SetText("div");
    return false;
}

WBool FormMain::MenuTransposeClick(WObject*, WEventData*)
{
    combo_ops->SetText("xps");
    return false;
}

WBool FormMain::MenuInvertClick(WObject*, WEventData*)
{
    combo_ops->SetText("inv");
    return false;
}

WBool FormMain::MenuClearClick(WObject*, WEventData*)
{
    combo_ops->SetText(WString());
    return false;
}

WBool FormMain::MenuRenameClick(WObject*, WEventData*)
{
    ForEachItemWith(*lv_1, WListView::Focused, [this](WInt& i) { RenameMatrix(i); });
    return false;
}

WBool FormMain::MenuDeleteClick(WObject*, WEventData*)
{
    ForEachItemWith(*lv_1, WListView::Selected, [this](WInt& i) { DeleteMatrix(i); });
    return false;
}

WBool FormMain::MenuPropertiesClick(WObject*, WEventData*)
{
    ForEachItemWith(*lv_1, WListView::Selected, [this](WInt& i) { ShowMatrix(i); });
    return false;
}

WBool FormMain::NewClick(WObject*, WEventData*)
{
    NewCommentedMatrix(zerosType, "");
    return false;
}

WBool FormMain::DeleteClick(WObject* source, WEventData* event)
{
    return MenuDeleteClick(source, event);
}

WBool FormMain::RenameClick(WObject* source, WEventData* event)
{
    return MenuRenameClick(source, event);
}

WBool FormMain::ShowSelectedClick(WObject* source, WEventData* event)
{
    return MenuPropertiesClick(source, event);
}

WBool FormMain::SwapClick(WObject*, WEventData*)
{
    const WString first = textb_A->GetText();
    const WString second = textb_B->GetText();
    textb_A->SetText(second);
    textb_B->SetText(first);
    std::swap(firstSlot, secondSlot);
    return false;
}

WBool FormMain::ShowFirstClick(WObject*, WEventData*)
{
    ShowOperand(firstSlot, *textb_A);
    return false;
}

WBool FormMain::ShowSecondClick(WObject*, WEventData*)
{
    ShowOperand(secondSlot, *textb_B);
    return false;
}

WBool FormMain::ClearFirstClick(WObject*, WEventData*)
{
    firstSlot = -1;
    textb_A->SetText(WString());
    return false;
}

WBool FormMain::ClearSecondClick(WObject*, WEventData*)
{
    secondSlot = -1;
    textb_B->SetText(WString());
    return false;
}

WBool FormMain::HelpClick(WObject*, WEventData*)
{
    helpWizard->Open(this);
    return false;
}

WBool FormMain::QuitClick(WObject*, WEventData*)
{
    for (WInt i = 0; i < lv_1->GetCount(); ++i)
        delete MatrixAt(i);
    lv_1->DeleteAllItems();
    Close();
    return false;
}

WBool FormMain::FirstOperandDrop(WObject*, WEventData* event)
{
    TakeDroppedOperand(*event, firstSlot);
    return false;
}

WBool FormMain::SecondOperandDrop(WObject*, WEventData* event)
{
    TakeDroppedOperand(*event, secondSlot);
    return false;
}

WBool FormMain::ListChange(WObject*, WEventData*)
{
    WString defined;
    defined.Sprintf("%d Defined", lv_1->GetCount());
    WString selected;
    selected.Sprintf("%d Selected", lv_1->GetSelectedCount());
    statusBar->SetText(0, defined, 0);
    statusBar->SetText(1, selected, 0);
    return false;
}

void FormMain::NewCommentedMatrix(WInt type, const char* comment)
{
    WString proposed(comment);
    NewMatrix(type, proposed);
}

void FormMain::ChooseView(WMenuItem* item, WInt view)
{
    item->SetChecked(true, true);
    lv_1->SetView(view);
}

void FormMain::ShowOperand(WInt& slot, WTextBox& box)
{
    if (slot < 0)
        return;
    box.SetText(lv_1->GetItemText(slot, 0));
    ShowMatrix(slot);
}

void FormMain::TakeDroppedOperand(const WEventData& event, WInt& slot)
{
    if (static_cast<const WDragDropEventData&>(event).format == WString(matrixFormat))
        slot = lv_1->GetNextItem(-1, WListView::Focused);
}

WBool FormMain::EvaluateClick(WObject*, WEventData*)
{
    const WString word = combo_ops->GetText();
    Operand operands[2];
    WInt count = 0;
    for (const WInt slot : {firstSlot, secondSlot})
        if (slot >= 0)
            operands[count++] = {MatrixAt(slot), LabelOf(slot)};
    Evaluation evaluation;
    try {
        const WBusyCursor busy;
        if (count == 1)
            evaluation = WithOneOperand(word, *operands[0].matrix, operands[0].label);
        else if (count == 2)
            evaluation = WithTwoOperands(word, *operands[0].matrix, operands[0].label, *operands[1].matrix,
                                         operands[1].label);
    } catch (const MatrixStorageError& error) {
        WMessageBox::Message(this, error.what(), operationCaption, WMessageBox::IconStop);
        return false;
    }
    if (evaluation.message)
        WMessageBox::Info(this, operationCaption, "%s", evaluation.message);
    if (word.IsEmpty())
        WMessageBox::Info(this, operationCaption, "%s", nullOperation);
    const WBool showContents = checkbox_1->GetChecked();
    if (evaluation.result.Rows() > 0 && evaluation.result.Cols() > 0)
        ListResult(evaluation.result, evaluation.text, showContents);
    return false;
}

WString FormMain::LabelOf(WInt index) const
{
    const WString comment = lv_1->GetItemText(index, 2);
    return comment.IsEmpty() ? lv_1->GetItemText(index, 0) : comment;
}

void FormMain::ListResult(const Korvane& result, const WString& expression, WBool showContents)
{
    secondSlot = -1;
    firstSlot = AddMatrix(result, WString(), expression);
    textb_B->SetText(WString());
    if (showContents) {
        ShowMatrix(firstSlot);
        textb_A->SetText(lv_1->GetItemText(firstSlot, 0));
    } else
        RenameMatrix(firstSlot);
}
