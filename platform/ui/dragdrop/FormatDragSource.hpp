#pragma once

#include "platform/core/WString.hpp"

class wxWindow;

// Runs the toolkit's drag of a text in a format from a window, until it is dropped or given up.
// Internal to platform/ui.
class FormatDragSource {
public:
    static void Run(wxWindow* from, const WString& format, const WString& text);
};
