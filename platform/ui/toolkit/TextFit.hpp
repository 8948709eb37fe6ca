#pragma once

class wxString;
class wxWindow;

// Keeps a control's one-line text (a static text, a button's, check box's or radio button's
// label, a group box's title) inside the room the control has: a text too wide in its font is
// drawn in the narrow cut of its face at the same size. GTK needs more room around a check box's
// text than the templates' system did, and it cannot draw a control in less than its text needs.
//
// An edit box keeps room for the widest text it is given to show (a spinner's widest number in
// its buddy box): in the narrow cut of its face when its font is too wide, and with less padding
// when even that is.
class TextFit {
public:
    // After the control got its size or a font.
    static void Apply(wxWindow* control);
    // Makes the edit box show the text in full at its size, now and after later changes.
    static void KeepRoomFor(wxWindow* box, const wxString& widest);
};
