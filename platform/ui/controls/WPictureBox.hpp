#pragma once

#include "platform/ui/controls/WControl.hpp"
#include "platform/ui/images/WBitmap.hpp"
#include "platform/ui/images/WIcon.hpp"

// A picture: an icon or a bitmap shown, centred, in a static frame of the template. It keeps
// its own reference to the image it is given, so the icon or bitmap may be a temporary; an
// empty one leaves the box without an image. The box keeps its rectangle, and the part of a
// picture that lies outside it is cut off.
class WPictureBox : public WControl {
public:
    // Each returns false when there is no image to show.
    WBool SetIcon(const WIcon& icon);
    // Shows the icon resource of the module (the application's when null).
    WBool SetIcon(const WResourceID& icon, WModuleHandle module = nullptr);
    WBool SetBitmap(const WBitmap& bitmap);

private:
    WBool ShowImage(const WNativeImage* image);
};
