/*
 * Keeps the program's matrices in a list view whose items own them through their item data, and
 * works on them from menus, buttons and two operand slots. A slot holds an item's list index, or
 * -1 when empty, so a deletion has to shift it; textb_A and textb_B show the operands' names. New
 * matrices, samples and results all enter the list through AppendItem. EvaluateClick hands the
 * operands to EvaluationTable and lists the result, which becomes the first operand for the next
 * step. FormSetUp has to build the columns and the status bar before items are added.
 */
#include "app/FormMain.hpp"

#include "app/EvaluationTable.hpp"
#include "app/FormInfo.hpp"
#include "app/FormVal.hpp"
#include "engine/MatrixStorageError.hpp"
#include "platform/core/events/WDragDropEventData.hpp"
#include "platform/core/events/WListViewLabelEditData.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/images/WImageList.hpp"
#include "platform/ui/menus/WMenuItem.hpp"
#include "platform/ui/windows/WBusyCursor.hpp"

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace {

// The list's columns and their widths in pixels.
constexpr WInt nameColumn = 0;
constexpr WInt sizeColumn = 1;
constexpr WInt commentColumn = 2;
constexpr WInt nameWidth = 100;
constexpr WInt sizeWidth = 55;
constexpr WInt commentWidth = 120;

constexpr WLong zerosType = 1;
constexpr WLong identityType = 2;
constexpr WLong randomType = 3;

// The list's images, in this order in both image lists: a matrix, a new matrix, an information
// sign. Every listed matrix shows the first.
constexpr WInt matrixIcon = 100;
constexpr WInt newMatrixIcon = 102;
constexpr WInt informationIcon = 110;
constexpr WInt listIcons[] = {matrixIcon, newMatrixIcon, informationIcon};
// An index into listIcons and the image lists, not a resource id.
constexpr WInt matrixImage = 0;

// The image lists: icon sizes in pixels, images with a transparency mask, room for ten images at
// first and five more at a time; the list view's normal (large) and small lists.
constexpr WInt largeIconSize = 32;
constexpr WInt smallIconSize = 16;
constexpr WUInt maskedImages = 1;
constexpr WInt initialImages = 10;
constexpr WInt imagesGrowBy = 5;
constexpr WInt normalImageList = 0;
constexpr WInt smallImageList = 1;

// The status bar's two parts, their right edges in pixels, and their texts' sunken style.
constexpr WInt definedPart = 0;
constexpr WInt selectedPart = 1;
// The first part spans 0 to 120 and the second 120 to 240.
constexpr WInt statusPartEdges[] = {120, 240};
constexpr WUInt sunkenText = 0;

// The sample matrices: a square one and a column, of random values in [0, sampleScale].
constexpr std::uint32_t sampleSize = 6;
constexpr double sampleScale = 1.0;

// A new matrix: its size as the creator form first shows it; a random one's values lie in
// [0, randomScale], an identity has ones on its diagonal. A size of 0 keeps the matrix's own.
const char* const newMatrixSize = "3";
constexpr double randomScale = 10.0;
constexpr double identityDiagonal = 1.0;
constexpr std::uint32_t keepSize = 0;

// The caption of the list's own messages.
const char* const listCaption = "Matrix Manipulation";

// 'A' + n is a name while it is printable text; beyond '~' the names count the items.
constexpr WInt lastPrintableName = '~' - 'A';

} // namespace

const WEventHandler __FormMain_Base::ownSetUp = WHandler(&FormMain::FormSetUp);

FormMain::FormMain() : firstSlot(-1), secondSlot(-1), statusBar(nullptr)
{
    // The list items hold plain pointers, so the matrices are released when the window is
    // destroyed, through the same method the destructor and QuitClick call.
    AddEventHandler(DestroyEvent, this, WHandler(&FormMain::ReleaseListedMatrices));
}

FormMain::~FormMain()
{
    // An earlier release has already removed its items from the list, so no matrix is deleted
    // twice.
    ReleaseListedMatrices(this, nullptr);
    // The handler refers to this object and must not stay registered after it is gone.
    RemoveEventHandler(DestroyEvent, this, WHandler(&FormMain::ReleaseListedMatrices));
}

WBool FormMain::FormSetUp(WObject*, WEventData*)
{
    // Members that could not be allocated leave the window without its list.
    if (!lv_1 || !combo_ops || !helpWizard || !GetStatusBar())
        return false;
    CreateImageLists();
    // The columns are added in the order of nameColumn, sizeColumn and commentColumn. Texts are
    // read and written by those indices, so a column inserted here shifts the ones after it.
    lv_1->AddColumn("Name", nameWidth);
    lv_1->AddColumn("Size", sizeWidth);
    lv_1->AddColumn("Comments", commentWidth);
    combo_ops->SetText(combo_ops->GetString(0));
    // ListChange writes through statusBar, which is null until this call, so it comes before the
    // samples are listed.
    SetUpStatusBar();
    // The samples need a wizard that opened and ended with a nonzero result. HelpClick opens the
    // same wizard later but ignores its result, so the samples are added at set-up only.
    if (helpWizard->Open(this) && helpWizard->GetResult() != 0)
        AddSampleMatrices();
    return false;
}

void FormMain::CreateImageLists()
{
    // The form owns both image lists and the list view gets plain pointers to them, so they must
    // live as long as the view uses them.
    largeImages = std::make_unique<WImageList>();
    smallImages = std::make_unique<WImageList>();
    largeImages->Create(largeIconSize, largeIconSize, maskedImages, initialImages, imagesGrowBy);
    smallImages->Create(smallIconSize, smallIconSize, maskedImages, initialImages, imagesGrowBy);
    // Both lists take the icons in the same order, because one image index has to mean the same
    // picture in the large and small views.
    for (WInt id : listIcons) {
        largeImages->AddIcon(WIcon(WResourceID(id)));
        smallImages->AddIcon(WIcon(WResourceID(id)));
    }
    lv_1->SetImageList(largeImages.get(), normalImageList);
    lv_1->SetImageList(smallImages.get(), smallImageList);
}

void FormMain::SetUpStatusBar()
{
    statusBar = GetStatusBar();
    statusBar->SetSimple(false);
    statusBar->SetParts(static_cast<WInt>(std::size(statusPartEdges)), statusPartEdges);
    // Placeholders, which ListChange replaces with the counts.
    statusBar->SetText(definedPart, "p1", sunkenText);
    statusBar->SetText(selectedPart, "p2", sunkenText);
}

// One local matrix filled twice: the first listed copy keeps its own values.
void FormMain::AddSampleMatrices()
{
    Korvane sample;
    sample.Randomize(sampleSize, sampleSize, sampleScale);
    AddMatrix(sample, WString(), "Test Matrix");
    sample.Randomize(sampleSize, 1, sampleScale);
    AddMatrix(sample, WString(), "Test Vector");
}

WString FormMain::DefaultName() const
{
    // The name follows the item count: 0 items give A, 25 give Z, 26 give [, and 61 give ~, since
    // 126 - 65 is 61. From 62 items on it is M63 and so forth. Names can repeat: with A, B and C
    // listed, deleting A leaves two items and the next name is C again. Items are therefore told
    // apart by index, not by name.
    const WInt n = lv_1->GetCount();
    WString name;
    if (n <= lastPrintableName)
        return name.Sprintf("%c", 'A' + n);
    return name.Sprintf("M%d", n + 1);
}

WString FormMain::SizeText(const Korvane& m)
{
    WString text;
    return text.Sprintf("[%dx%d]", static_cast<int>(m.Rows()), static_cast<int>(m.Cols()));
}

WInt FormMain::NewMatrix(WInt type, WString& comment)
{
    // Taken once, before the form opens, because it serves both as the proposed name and as the
    // fallback when the user empties the name box.
    const WString defaultName = DefaultName();
    FormInfoFDXStruct record;
    __FormInfo_Base::SetFDXDefaults(&record);
    record.index.Sprintf("%d", lv_1->GetCount());
    record.name = defaultName;
    record.comment = comment;
    record.type = type;
    record.rows = newMatrixSize;
    record.columns = newMatrixSize;
    // A form that could not open and a cancelled one, whose result is 0, both give -1 and leave
    // the caller's comment untouched.
    if (!creatorForm->Open(this, &record) || creatorForm->GetResult() == 0)
        return -1;
    const WString name = record.name.IsEmpty() ? defaultName : record.name;
    // The comment goes both ways: the caller's proposal comes in, and the text accepted with OK
    // goes back.
    comment = record.comment;
    Korvane* matrix = MakeMatrix(record.rows, record.columns, record.type);
    if (!matrix)
        return -1;
    return AppendItem(matrix, name, comment);
}

Korvane* FormMain::MakeMatrix(const WString& rows, const WString& columns, WLong type)
{
    // The cast to unsigned turns -1 into 4294967295, so a negative size reaches Korvane as a huge
    // one.
    const auto r = static_cast<std::uint32_t>(rows.ConvertToLong());
    const auto c = static_cast<std::uint32_t>(columns.ConvertToLong());
    try {
        // Its scope is the try block, so the busy cursor object is gone before the error message
        // is shown.
        const WBusyCursor busy;
        // The unique_ptr frees the matrix if filling it throws; release then hands it to the
        // caller, who owns it from there.
        auto matrix = std::make_unique<Korvane>(r, c);
        // Any other type, zeros included, leaves the matrix as it was constructed.
        if (type == identityType)
            matrix->SetDiagonal(keepSize, keepSize, identityDiagonal);
        else if (type == randomType)
            matrix->Randomize(keepSize, keepSize, randomScale);
        return matrix.release();
    } catch (const MatrixStorageError& error) {
        WMessageBox::Message(this, error.what(), listCaption, WMessageBox::IconStop);
        return nullptr;
    }
}

WInt FormMain::AddMatrix(const Korvane& m, const WString& name, const WString& comment)
{
    // The list gets a copy of its own, so the caller may go on changing m, as AddSampleMatrices
    // does.
    return AppendItem(new Korvane(m), name.IsEmpty() ? DefaultName() : name, comment);
}

// The item takes the matrix; one the list cannot take is released again.
WInt FormMain::AppendItem(Korvane* matrix, const WString& name, const WString& comment)
{
    const WInt index = lv_1->AddItem(name, matrixImage, -1, -1, matrix);
    if (index < 0) {
        delete matrix;
        return -1;
    }
    // The size text is written once here and is not refreshed by ShowMatrix.
    lv_1->SetItemText(index, SizeText(*matrix), sizeColumn);
    lv_1->SetItemText(index, comment, commentColumn);
    return index;
}

Korvane* FormMain::MatrixAt(WInt index) const
{
    // The cast holds because AppendItem stores a Korvane pointer as the item's data; storing
    // anything else there would break it.
    return static_cast<Korvane*>(lv_1->GetItemData(index));
}

WBool FormMain::ShowMatrix(WInt& index)
{
    WString name = lv_1->GetItemText(index, nameColumn);
    Korvane* matrix = MatrixAt(index);
    if (!matrix)
        return false;
    WString comment = lv_1->GetItemText(index, commentColumn);
    if (!viewerForm->Edit(this, name, *matrix, comment))
        return false;
    // Only the comment is written back to the list, and only when Edit reports success; the name
    // column keeps its text.
    lv_1->SetItemText(index, comment, commentColumn);
    return true;
}

WBool FormMain::DeleteMatrix(WInt& index)
{
    const WString question = "Are you sure you want to delete Matrix\n" + lv_1->GetItemText(index, nameColumn) + " (" +
                             lv_1->GetItemText(index, commentColumn) + ")";
    if (WMessageBox::Message(this, question, listCaption, WMessageBox::YesNo) != WMessageBox::ResultYes)
        return false;
    // A slot on this item is emptied while index still means the item to be deleted; after the
    // deletion the same number belongs to its successor.
    if (firstSlot == index) {
        firstSlot = -1;
        textb_A->SetText(WString());
    }
    if (secondSlot == index) {
        secondSlot = -1;
        textb_B->SetText(WString());
    }
    // The pointer is read while the item still exists. The matrix is deleted only after the list
    // has given the item up, so a refused deletion leaves the item with a valid matrix.
    Korvane* matrix = MatrixAt(index);
    if (!lv_1->DeleteItem(index))
        return false;
    delete matrix;
    // Items behind the deleted one move up by one. After deleting index 2, a slot of 5 becomes 4
    // and a slot of 1 stays; a slot of 2 is already -1 and is not touched here.
    if (firstSlot > index)
        --firstSlot;
    if (secondSlot > index)
        --secondSlot;
    // This changes the caller's loop counter. Deleting item 0 leaves -1, and the loop's increment
    // brings it back to 0.
    --index;
    return true;
}

void FormMain::RenameMatrix(WInt& index)
{
    // A Windows list view must have the focus before it accepts a label edit.
    lv_1->SetFocus();
    lv_1->EditLabel(index);
    // The operand boxes get the label as it stands now; a name whose edit ends later reaches them
    // through ListEndLabelEdit.
    const WString label = lv_1->GetItemText(index, nameColumn);
    if (firstSlot == index)
        textb_A->SetText(label);
    if (secondSlot == index)
        textb_B->SetText(label);
}

WBool FormMain::ListEndLabelEdit(WObject*, WEventData* event)
{
    const auto* edit = static_cast<const WListViewLabelEditData*>(event);
    // A cancelled edit leaves the old name, which the boxes already show.
    if (edit->cancelled)
        return false;
    if (firstSlot == edit->index)
        textb_A->SetText(edit->text);
    if (secondSlot == edit->index)
        textb_B->SetText(edit->text);
    return false;
}

// The items go first, then their matrices, so no item is left holding a released one.
WBool FormMain::ReleaseListedMatrices(WObject*, WEventData*)
{
    if (!lv_1)
        return false;
    // The pointers are collected first, since they can no longer be read from the items once
    // DeleteAllItems has run.
    std::vector<Korvane*> matrices;
    for (WInt i = 0; i < lv_1->GetCount(); ++i)
        matrices.push_back(MatrixAt(i));
    lv_1->DeleteAllItems();
    for (Korvane* matrix : matrices)
        delete matrix;
    return false;
}

namespace {

// The drag format of the list's matrices.
const char* const matrixFormat = "Mtx";

const char* const operationCaption = "Matrix Operation";

// Calls operation(i) for every item whose state under mask is set, in list order. The count
// is read again after each call: a deletion steps i back, so the item that moved into its
// place is looked at next.
template <class Operation>
void ForEachItemWith(WListView& list, WUInt mask, Operation operation)
{
    // With items 1 and 2 selected, deleting 1 sets i to 0, the increment makes it 1 again, and the
    // former item 2 is found there. Caching the count would run past the end after a deletion.
    for (WInt i = 0; i < list.GetCount(); ++i)
        if (list.GetItemState(i, mask) != 0)
            operation(i);
}

} // namespace

WBool FormMain::NeedsParentheses(WString label)
{
    return EvaluationTable::NeedsParentheses(label);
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
    // The last argument is the mask: only the selected state changes, so the focused item stays
    // focused.
    for (WInt i = 0; i < lv_1->GetCount(); ++i)
        lv_1->SetItemState(i, WListView::Selected, WListView::Selected);
    return false;
}

WBool FormMain::MenuSelectNoneClick(WObject*, WEventData*)
{
    // State 0 under the Selected mask clears the selection and nothing else.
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
    // The operator menu items just fill in the box; nothing is computed until EvaluateClick reads
    // it. The words have to be spelled as in EvaluationTable's table, or the lookup finds no
    // operator.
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
    // Evaluating with an empty box brings up the null operation message.
    combo_ops->SetText(WString());
    return false;
}

WBool FormMain::MenuRenameClick(WObject*, WEventData*)
{
    // Renaming goes by the focused item, whereas deleting and showing properties go through all
    // selected ones.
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
    // Both texts are read before either box is written, or the first write would lose one. The
    // slots are swapped along with them, so each box keeps naming its slot's item.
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

WBool FormMain::QuitClick(WObject* source, WEventData* event)
{
    // Released while the list is still there; the later calls from the destroy event and the
    // destructor then find no items left.
    ReleaseListedMatrices(source, event);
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
    statusBar->SetText(definedPart, defined, sunkenText);
    statusBar->SetText(selectedPart, selected, sunkenText);
    return false;
}

void FormMain::NewCommentedMatrix(WInt type, const char* comment)
{
    WString proposed(comment);
    // NewMatrix may change proposed, but the list already holds the final comment, so the string
    // can be dropped.
    NewMatrix(type, proposed);
}

void FormMain::ChooseView(WMenuItem* item, WInt view)
{
    // Keeps the menu's check mark in step with the view set next.
    item->SetChecked(true, true);
    lv_1->SetView(view);
}

void FormMain::ShowOperand(WInt& slot, WTextBox& box)
{
    if (slot < 0)
        return;
    // The name is read from the list again, so the box shows the item's present label.
    box.SetText(lv_1->GetItemText(slot, nameColumn));
    ShowMatrix(slot);
}

void FormMain::TakeDroppedOperand(const WEventData& event, WInt& slot)
{
    // The drop event is used just for its format, and other formats leave the slot alone. The
    // operand is taken to be the list's focused item, searched from the start of the list.
    if (static_cast<const WDragDropEventData&>(event).format == WString(matrixFormat))
        slot = lv_1->GetNextItem(-1, WListView::Focused);
}

WBool FormMain::EvaluateClick(WObject*, WEventData*)
{
    const WString word = combo_ops->GetText();
    EvaluationTable::Operand operands[2];
    std::size_t count = 0;
    // Filled slots are packed to the front. With only the second slot filled, its matrix becomes
    // operands[0] and count is 1, so the operator's one-operand form is used. Both slots may name
    // the same item.
    for (const WInt slot : {firstSlot, secondSlot})
        if (slot >= 0)
            operands[count++] = {MatrixAt(slot), LabelOf(slot)};
    // Declared outside the try block because the result is used after it, once the busy cursor is
    // gone.
    EvaluationTable::Outcome evaluation;
    try {
        const WBusyCursor busy;
        evaluation = EvaluationTable::Evaluate(word, std::span(operands, count));
    } catch (const MatrixStorageError& error) {
        WMessageBox::Message(this, error.what(), operationCaption, WMessageBox::IconStop);
        return false;
    }
    if (evaluation.message)
        WMessageBox::Info(this, operationCaption, "%s", evaluation.message);
    const WBool showContents = checkbox_1->GetChecked();
    // Refused evaluations and unknown operators carry an empty matrix, which must not get into the
    // list.
    if (evaluation.result.Rows() > 0 && evaluation.result.Cols() > 0)
        ListResult(evaluation.result, evaluation.text, showContents);
    return false;
}

WString FormMain::LabelOf(WInt index) const
{
    const WString comment = lv_1->GetItemText(index, commentColumn);
    // A result's comment is its expression, so labels grow with each step: the result of A+B
    // multiplied by C is labelled (A+B)*C. A matrix without a comment goes by its name.
    return comment.IsEmpty() ? lv_1->GetItemText(index, nameColumn) : comment;
}

void FormMain::ListResult(const Korvane& result, const WString& expression, WBool showContents)
{
    secondSlot = -1;
    // The empty name makes AddMatrix choose a default one. The new item takes the first slot and
    // the second is emptied, so the next operator can work on this result at once.
    firstSlot = AddMatrix(result, WString(), expression);
    textb_B->SetText(WString());
    // Either branch puts the new name into textb_A: here directly, below through RenameMatrix,
    // which finds that firstSlot is the item it renames.
    if (showContents) {
        ShowMatrix(firstSlot);
        textb_A->SetText(lv_1->GetItemText(firstSlot, nameColumn));
    } else
        RenameMatrix(firstSlot);
}
