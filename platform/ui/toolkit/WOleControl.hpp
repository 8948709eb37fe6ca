#pragma once

#include "platform/core/WDispatch.hpp"

class wxWindow;

// A control that a form can embed: its window and its automation interface.
class WOleControl {
public:
    virtual ~WOleControl() = default;

    virtual wxWindow* Window() = 0;
    virtual WDispatch& Automation() = 0;
    // Whether Tab stops at the control.
    virtual void SetTabStop(bool tabStop) = 0;
};
