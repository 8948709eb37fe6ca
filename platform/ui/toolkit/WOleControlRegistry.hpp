#pragma once

#include "platform/core/resources/OleStoredState.hpp"

#include <string_view>

class WOleControl;
class wxWindow;
class wxRect;

// The controls this platform can embed, by ProgID. Each control installs itself as the program
// starts.
class WOleControlRegistry {
public:
    // Creates the control as a child window of parent at rect, set up from its stored state.
    using Factory = WOleControl* (*)(wxWindow* parent, const wxRect& rect, const OleStoredState& state);

    // Installs the control's factory under its ProgID; true, so that a control can install itself
    // in the initialiser of a variable.
    static bool Install(std::string_view progId, Factory factory);
    // The factory of the control installed under the ProgID; null when there is none.
    static Factory Find(std::string_view progId);
};
