#pragma once

#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/frame.h>

class wxMenuBar;

// The toolkit's side of a form. Internal to platform/ui (and the GUI tests).
struct WFormNative {
    // Puts a menu bar above the client area, which keeps its size; the caller keeps owning it.
    // Null takes the form's menu bar off.
    static void SetMenuBar(WForm& form, wxMenuBar* menuBar);
};

inline auto WForm::GetFrameNative() const
{
    return dynamic_cast<wxFrame*>(GetNative());
}

// The form whose client area holds the native window, or null.
WForm* FormOf(const wxWindow* native);
