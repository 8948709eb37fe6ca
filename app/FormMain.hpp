#pragma once

#include "app/__FormMain_Base.hpp"

// The main window: the program's own state and handlers on the generated frame.
class FormMain : public __FormMain_Base {
public:
    FormMain();
    ~FormMain() override;

    // The window's own set-up, run by the create handler just before the window is shown.
    WBool FormSetUp(WObject* source, WEventData* event);
};
