#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/WTypes.hpp"

class WWindow;

// The platform's message box: a modal window of its own with a text, an icon and buttons,
// run through the modal hook like every modal window.
class WMessageBox {
public:
    enum Style : WUInt {
        OK = 0x0,
        OKCancel = 0x1,
        YesNoCancel = 0x3,
        YesNo = 0x4,
        IconStop = 0x10,
        IconQuestion = 0x20,
        IconExclamation = 0x30,
        IconInformation = 0x40,
    };
    enum Result : WInt {
        ResultOK = 1,
        ResultCancel = 2,
        ResultYes = 6,
        ResultNo = 7,
    };

    // Shows the box over owner (or the screen) and returns the button pressed. The buttons' native
    // ids are their results. Esc and the close box answer Cancel, or OK where that is the only
    // button; a Yes/No box can only be answered by its buttons. A box whose window another program
    // destroys answers its last button (Cancel, No, or the only one).
    static WInt Message(WWindow* owner, const WString& text, const WString& caption, WUInt style = OK);
    // A box with an OK button and the information icon; its text is made from a printf format.
    static WInt Info(WWindow* owner, const WString& caption, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
};
