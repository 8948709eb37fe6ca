#pragma once

#include "platform/ui/WControl.hpp"

// A picture: an icon or a bitmap shown in a static frame of the template.
class WPictureBox : public WControl {
public:
    // Shows the icon resource, centred in the box; false when there is no such icon.
    WBool SetIcon(const WResourceID& icon, WModuleHandle module = nullptr);
};
