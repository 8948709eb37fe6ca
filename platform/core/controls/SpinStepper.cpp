/*
 * Keeps a position within a range while it is set, stepped or read from text.
 */
#include "platform/core/controls/SpinStepper.hpp"

#include <algorithm>
#include <charconv>

void SpinStepper::SetRange(WLong minimum, WLong maximum)
{
    // Bounds may arrive in either order; the position is then pulled into the new range.
    _minimum = std::min(minimum, maximum);
    _maximum = std::max(minimum, maximum);
    _position = Bounded(_position);
}

void SpinStepper::SetPosition(WLong position)
{
    _position = Bounded(position);
}

WBool SpinStepper::TakeBuddyText(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be an in-range number; "12x" or " 12" is refused and the position stays
    // unchanged.
    if (text.empty() || error != std::errc() || stop != end || value < _minimum || value > _maximum)
        return false;
    _position = static_cast<WLong>(value);
    return true;
}

void SpinStepper::Step(WLong delta)
{
    // Widened so that a step near the 32-bit limits cannot overflow before the range checks.
    long long next = static_cast<long long>(_position) + delta;
    // Wrapping drops the overshoot: in 0 to 10, stepping 5 from 9 gives 0, not 3.
    if (_wrap && next > _maximum)
        _position = _minimum;
    else if (_wrap && next < _minimum)
        _position = _maximum;
    else
        _position = Bounded(next);
}

WLong SpinStepper::Bounded(long long position) const
{
    return static_cast<WLong>(std::clamp<long long>(position, _minimum, _maximum));
}

std::string SpinStepper::WidestPositionText() const
{
    const std::string lowest = std::to_string(_minimum);
    const std::string highest = std::to_string(_maximum);
    // The minus sign counts: -10 to 5 gives "-10". Equal lengths give the maximum.
    return lowest.size() > highest.size() ? lowest : highest;
}
