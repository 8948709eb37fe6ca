#pragma once

#include <wx/window.h>

#include <string>

// Key presses as the X server hands them to GTK: a press and a release event on the top-level
// window, which GTK routes to accelerators and to the focused widget.
class KeyInput {
public:
    // keyval is a GDK key symbol (GDK_KEY_Return); modifiers a GdkModifierType mask.
    static void Press(wxWindow* topLevel, unsigned keyval, unsigned modifiers = 0);
    // Presses the key of each character of text; "\r" is the Return key.
    static void Type(wxWindow* topLevel, const std::string& text);
};
