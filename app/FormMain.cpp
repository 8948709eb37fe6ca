#include "app/FormMain.hpp"

#include "app/FormInfo.hpp"
#include "app/FormVal.hpp"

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

// The commands and the evaluation: minimal bodies, each leaving the event unhandled, until the
// commands are written.
WBool FormMain::MenuZeroMatrixClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuIdentityMatrixClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuRandomMatrixClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuSmallIconsClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuLargeIconsClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuListClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuReportClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuSelectAllClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuSelectNoneClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuSelectInvertClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuAdditionClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuSubtractClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuMultiplyClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuDivideClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuTransposeClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuInvertClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuClearClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuRenameClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuDeleteClick(WObject*, WEventData*) { return false; }
WBool FormMain::MenuPropertiesClick(WObject*, WEventData*) { return false; }
WBool FormMain::EvaluateClick(WObject*, WEventData*) { return false; }
WBool FormMain::FirstOperandDrop(WObject*, WEventData*) { return false; }
WBool FormMain::SecondOperandDrop(WObject*, WEventData*) { return false; }
WBool FormMain::QuitClick(WObject*, WEventData*) { return false; }
WBool FormMain::ListChange(WObject*, WEventData*) { return false; }
WBool FormMain::NewClick(WObject*, WEventData*) { return false; }
WBool FormMain::ShowFirstClick(WObject*, WEventData*) { return false; }
WBool FormMain::ShowSecondClick(WObject*, WEventData*) { return false; }
WBool FormMain::HelpClick(WObject*, WEventData*) { return false; }
WBool FormMain::DeleteClick(WObject*, WEventData*) { return false; }
WBool FormMain::SwapClick(WObject*, WEventData*) { return false; }
WBool FormMain::RenameClick(WObject*, WEventData*) { return false; }
WBool FormMain::ClearFirstClick(WObject*, WEventData*) { return false; }
WBool FormMain::ClearSecondClick(WObject*, WEventData*) { return false; }
WBool FormMain::ShowSelectedClick(WObject*, WEventData*) { return false; }
WBool FormMain::NeedsParentheses(WString) { return false; }
