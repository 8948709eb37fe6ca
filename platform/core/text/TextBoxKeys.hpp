#pragma once

#include "platform/core/resources/AcceleratorEntry.hpp"

// The keys that an edit box with the focus keeps for its text rather than leave them to the
// window's accelerators: those that type a character (the numeric keypad's included), move the
// caret or select (the arrows, Home, End, with Shift or Ctrl too), delete, and Ctrl with A, C, V,
// X or Z, or Ctrl or Shift with Insert (select all, copy, paste, cut, undo). Keys with Alt and
// the function keys stay the window's.
class TextBoxKeys {
public:
    // Whether the virtual-key entry's key edits text; false for an ASCII entry, whose key no
    // key press matches.
    static bool EditsText(const AcceleratorEntry& key);
};
