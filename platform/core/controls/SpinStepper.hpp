#pragma once

#include "platform/core/WTypes.hpp"

#include <string>
#include <string_view>

// The position logic of an up-down control: a range, an optional wrap-around, and a buddy box
// whose text holds the position as a plain decimal number.
class SpinStepper {
public:
    void SetRange(WLong minimum, WLong maximum);
    void SetWrap(WBool wrap) { _wrap = wrap; }

    // Out-of-range positions are brought into the range.
    void SetPosition(WLong position);
    WLong GetPosition() const { return _position; }

    // Takes the position from the buddy's text when the whole text is a decimal number within
    // the range; otherwise the position stays as it was. Returns whether it was taken.
    WBool TakeBuddyText(std::string_view text);

    // Moves the position by delta steps: past either end it wraps to the other end, or, without
    // wrap, stops at the end.
    void Step(WLong delta);

    // The decimal text of the range's end with more characters (the maximum when both have as
    // many): the widest position the buddy box is to show.
    std::string WidestPositionText() const;

private:
    WLong Bounded(long long position) const;

    WLong _minimum = 0;
    WLong _maximum = 100;
    WLong _position = 0;
    WBool _wrap = false;
};
