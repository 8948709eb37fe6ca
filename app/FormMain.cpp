#include "app/FormMain.hpp"

FormMain::FormMain() = default;

FormMain::~FormMain() = default;

WBool FormMain::FormSetUp(WObject*, WEventData*)
{
    // The start-up help, before the window shows itself.
    helpWizard->Open(this);
    return false;
}
