#pragma once

#include "platform/core/layout/ResizeRule.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"
#include "platform/ui/windows/WWindow.hpp"

// A control of a form. The form's template makes the native control; the control object
// attaches to it by id. Each control class connects its native events in Attached.
class WControl : public WWindow {
public:
    // Attaches the object to the control of that id in the parent form's template; false when
    // the form has no such control. The module is accepted for the program's calls and not needed.
    WBool LoadWindow(WWindow* parent, const WResourceID& id, WModuleHandle module = nullptr);

    // Percentages of the form's client-size change by which the control moves and grows.
    void SetResizeFactors(WInt xMove, WInt yMove, WInt widthGrow, WInt heightGrow);

    // The text shown while the pointer rests over the control.
    WBool SetToolTip(const WString& text);

    // Called by the form when its client area changed size by dx, dy pixels.
    void FormResized(int dx, int dy);

protected:
    // Connects the native events of the class; called each time the object attaches.
    virtual void Attached() {}

private:
    ResizeRule _resize;
};
