#include "app/FormMain.hpp"

FormMain::FormMain() = default;

FormMain::~FormMain() = default;

WBool FormMain::FormSetUp(WObject*, WEventData*)
{
    return false;
}
