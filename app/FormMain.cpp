#include "app/FormMain.hpp"

const WEventHandler __FormMain_Base::ownSetUp = WHandler(&FormMain::FormSetUp);

FormMain::FormMain() = default;

FormMain::~FormMain() = default;

WBool FormMain::FormSetUp(WObject*, WEventData*)
{
    // The start-up help, before the window shows itself.
    if (helpWizard)
        helpWizard->Open(this);
    return false;
}
