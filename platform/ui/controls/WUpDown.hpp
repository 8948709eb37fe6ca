#pragma once

#include "platform/core/WRange.hpp"
#include "platform/core/controls/SpinStepper.hpp"
#include "platform/ui/controls/WControl.hpp"

#include <memory>

// An up-down control (spinner) beside a buddy box. With the buddy-integer style it takes its
// position from the number in the box before each step and writes each new position into the
// box as a plain decimal number; such writes raise no ChangeEvent. AfterProcessingEvent follows
// every message the control handles: a click on an arrow, each repeated step while an arrow
// is held, an arrow key, painting, the mouse moving over it.
class WUpDown : public WControl {
public:
    // Makes the window the buddy; with the align-right style the spinner then takes the right
    // end of the buddy's place, so the two stand side by side within the buddy's rectangle.
    WBool SetBuddy(WWindow* buddy);
    WWindow* GetBuddy() const;

    // With the buddy-integer style the buddy box keeps room for the range's widest number.
    WBool SetRange(const WRange& range);

    WBool SetPosition(WLong position);
    WLong GetPosition() const;

protected:
    void Attached() override;

private:
    void Step(int direction);
    void WriteBuddy();
    void AlignBesideBuddy();
    void KeepRoomInBuddy();
    void BindBuddyKeys();

    SpinStepper _stepper;
    std::shared_ptr<WWindow*> _buddy;
};
