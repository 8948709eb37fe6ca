#pragma once

#include "platform/core/resources/OleStoredState.hpp"

#include <string_view>

class WOleControl;
class wxWindow;
class wxRect;

// The controls this platform can embed, by ProgID.
class WOleControlRegistry {
public:
    // Creates the control as a child window of parent at rect, set up from its stored state.
    using Factory = WOleControl* (*)(wxWindow* parent, const wxRect& rect, const OleStoredState& state);

    // The factory of the control installed under the ProgID; null when there is none.
    static Factory Find(std::string_view progId);
};
