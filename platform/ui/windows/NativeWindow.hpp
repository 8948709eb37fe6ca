#pragma once

#include "platform/ui/windows/WWindow.hpp"

#include <wx/window.h>

// The toolkit's side of a platform window. Internal to platform/ui (and the GUI tests).
inline wxWindow* ToolkitWindow(WNativeWindow* native)
{
    return reinterpret_cast<wxWindow*>(native);
}

inline WNativeWindow* NativeHandle(wxWindow* window)
{
    return reinterpret_cast<WNativeWindow*>(window);
}

inline auto WWindow::GetNative() const
{
    return ToolkitWindow(_native);
}

inline auto WWindow::GetClientNative() const
{
    return ToolkitWindow(GetClientHandle());
}

// The platform window bound to the native window, or null.
WWindow* WindowOf(const wxWindow* native);
