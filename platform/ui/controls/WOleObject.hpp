#pragma once

#include "platform/core/WDispatch.hpp"
#include "platform/ui/controls/WControl.hpp"

#include <initializer_list>

class WOleContainer;
class WOleControl;

// An embedded control of a form, created from its stored state into the form's container part;
// the program reaches it through its dispatch members.
class WOleObject : public WControl {
public:
    // Creates the control that the stored state names, in the container's form, at the stored
    // rectangle. A state that cannot be read, or a control that is not installed, is reported
    // in the platform's message box; false then, and the object has no window.
    WBool CreateFromResource(WOleContainer* container, const WResourceID& resource, WModuleHandle module = nullptr);

    // Calls a dispatch member of the control; false when there is no control or it refuses.
    // Inline: the viewer calls it once per cell.
    WBool Invoke(WDispid id, WInvokeKind kind, std::initializer_list<WVariant> args, WVariant& result)
    {
        return ControlExists() &&
               _automation->Invoke(id, kind, std::span<const WVariant>(args.begin(), args.size()), result);
    }

    // Windows' control groups steer arrow keys between option buttons; an embedded control
    // takes its own arrow keys, so joining a group changes nothing here.
    void SetGroup(WBool) {}
    void SetTabStop(WBool tabStop);

private:
    bool ControlExists() const { return HasWindow() && GetHandle() == _controlWindow; }
    WOleControl* Control() const;

    WOleControl* _control = nullptr;
    // The control's window, compared with the object's native window to tell whether the
    // control still exists.
    WNativeWindow* _controlWindow = nullptr;
    // The control's automation, found once.
    WDispatch* _automation = nullptr;
};
