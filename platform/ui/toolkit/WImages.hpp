#pragma once

#include "platform/core/resources/WModuleHandle.hpp"

#include <wx/bitmap.h>
#include <wx/iconbndl.h>

// Icons and bitmaps of a module's resources as native images; empty when there is no such
// resource or its file cannot be read. Internal to platform/ui.
class WImages {
public:
    static wxIconBundle Icons(WModuleHandle module, int id);
    // The icon at the system's icon size.
    static wxBitmap Icon(WModuleHandle module, int id);
    static wxBitmap Bitmap(WModuleHandle module, int id);
};
