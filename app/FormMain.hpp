#pragma once

#include "app/__FormMain_Base.hpp"
#include "engine/Korvane.hpp"
#include "platform/core/WString.hpp"

#include <memory>

class WImageList;
class WMenuItem;
class WStatusBar;

// The main window: the matrix list with its two operand slots, and the commands on them. Each
// list item owns its matrix, a Korvane on the heap held as the item's data.
class FormMain : public __FormMain_Base {
public:
    FormMain();
    ~FormMain() override;

    // The window's own set-up, run by the create handler just before the window is shown.
    WBool FormSetUp(WObject* source, WEventData* event);

    // Runs the matrix creator and appends the matrix it describes; the index of the new item,
    // or -1 when nothing was added. comment goes in as the proposal and comes back as typed.
    WInt NewMatrix(WInt type, WString& comment);
    // "[rows x columns]" as the list's size column shows it.
    static WString SizeText(const Korvane& m);
    // Appends a copy of m (the default name when name is empty); the index of the new item.
    WInt AddMatrix(const Korvane& m, const WString& name, const WString& comment);
    // Opens the viewer/editor on the item's matrix; true when it ended with OK.
    WBool ShowMatrix(WInt& index);
    // Asks, then deletes the item and its matrix; true when it was deleted, and then index has
    // been stepped back by one.
    WBool DeleteMatrix(WInt& index);
    // Starts renaming the item in place and returns at once.
    void RenameMatrix(WInt& index);

    // The name a matrix appended now gets when it is given none.
    WString DefaultName() const;

    // Commands (popup menu, buttons, drops, list changes) and the evaluation.
    WBool MenuZeroMatrixClick(WObject* source, WEventData* event);
    WBool MenuIdentityMatrixClick(WObject* source, WEventData* event);
    WBool MenuRandomMatrixClick(WObject* source, WEventData* event);
    WBool MenuSmallIconsClick(WObject* source, WEventData* event);
    WBool MenuLargeIconsClick(WObject* source, WEventData* event);
    WBool MenuListClick(WObject* source, WEventData* event);
    WBool MenuReportClick(WObject* source, WEventData* event);
    WBool MenuSelectAllClick(WObject* source, WEventData* event);
    WBool MenuSelectNoneClick(WObject* source, WEventData* event);
    WBool MenuSelectInvertClick(WObject* source, WEventData* event);
    WBool MenuAdditionClick(WObject* source, WEventData* event);
    WBool MenuSubtractClick(WObject* source, WEventData* event);
    WBool MenuMultiplyClick(WObject* source, WEventData* event);
    WBool MenuDivideClick(WObject* source, WEventData* event);
    WBool MenuTransposeClick(WObject* source, WEventData* event);
    WBool MenuInvertClick(WObject* source, WEventData* event);
    WBool MenuClearClick(WObject* source, WEventData* event);
    WBool MenuRenameClick(WObject* source, WEventData* event);
    WBool MenuDeleteClick(WObject* source, WEventData* event);
    WBool MenuPropertiesClick(WObject* source, WEventData* event);

    WBool EvaluateClick(WObject* source, WEventData* event);
    WBool FirstOperandDrop(WObject* source, WEventData* event);
    WBool SecondOperandDrop(WObject* source, WEventData* event);
    WBool QuitClick(WObject* source, WEventData* event);
    WBool ListChange(WObject* source, WEventData* event);
    WBool NewClick(WObject* source, WEventData* event);
    WBool ShowFirstClick(WObject* source, WEventData* event);
    WBool ShowSecondClick(WObject* source, WEventData* event);
    WBool HelpClick(WObject* source, WEventData* event);
    WBool DeleteClick(WObject* source, WEventData* event);
    WBool SwapClick(WObject* source, WEventData* event);
    WBool RenameClick(WObject* source, WEventData* event);
    WBool ClearFirstClick(WObject* source, WEventData* event);
    WBool ClearSecondClick(WObject* source, WEventData* event);
    WBool ShowSelectedClick(WObject* source, WEventData* event);

    static WBool NeedsParentheses(WString label);

    // Applies a finished in-place rename to the operand boxes of the item.
    WBool ListEndLabelEdit(WObject* source, WEventData* event);
    // Releases the matrices still listed when the window goes without Quit.
    WBool ReleaseListedMatrices(WObject* source, WEventData* event);

protected:
    WInt firstSlot;
    WInt secondSlot;
    WStatusBar* statusBar;

private:
    // The item's matrix; null for an index that designates no item.
    Korvane* MatrixAt(WInt index) const;
    WInt AppendItem(Korvane* matrix, const WString& name, const WString& comment);
    // Makes the matrix a creator record describes; null, after telling the user why, when the
    // storage cannot hold it.
    Korvane* MakeMatrix(const WString& rows, const WString& columns, WLong type);
    void CreateImageLists();
    void SetUpStatusBar();
    void AddSampleMatrices();

    // Helpers of the commands and the evaluation.
    void NewCommentedMatrix(WInt type, const char* comment);
    void ChooseView(WMenuItem* item, WInt view);
    void ShowOperand(WInt& slot, WTextBox& box);
    void TakeDroppedOperand(const WEventData& event, WInt& slot);
    // The label an operand shows in an expression: its comment, else its name.
    WString LabelOf(WInt index) const;
    void ListResult(const Korvane& result, const WString& expression, WBool showContents);

    std::unique_ptr<WImageList> largeImages;
    std::unique_ptr<WImageList> smallImages;
};
