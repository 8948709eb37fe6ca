#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

// What a user does with keyboard and mouse, as GDK input events that GTK dispatches the way it
// dispatches the display's own: keys go to the focused widget of a top-level window, mouse
// buttons to the widget under them.
class UserInput {
public:
    // Presses and releases a key (a GDK key value) in the top-level window.
    static void Key(wxWindow* topLevel, unsigned keyValue, unsigned modifiers = 0);
    // Types the characters one key at a time into the focused widget of the top-level window.
    static void Type(wxWindow* topLevel, const char* text);
    // Focuses the box and puts the caret at its end, as a click behind its text does.
    static void ClickIntoBox(wxWindow* box);
    // Puts the text on the clipboard and pastes it into the box at its caret, as Ctrl+V does.
    static void Paste(wxWindow* box, const char* text);

    // Mouse button 1 down or up at a point of the window, in its client coordinates.
    static void MouseDown(wxWindow* window, const wxPoint& at);
    static void MouseUp(wxWindow* window, const wxPoint& at);
    static void Click(wxWindow* window, const wxPoint& at);
    // Turns the mouse wheel by notches at a point of the window: down (or right, with
    // horizontal) for positive counts, up (or left) for negative ones.
    static void Wheel(wxWindow* window, const wxPoint& at, int notches, bool horizontal = false);
};
