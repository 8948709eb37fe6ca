#pragma once

#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/images/WIcon.hpp"

// A push button that shows a picture. Auto-sized, it keeps its top-left corner and is 4 pixels
// wider and taller than the system's icon size.
class WPictureButton : public WCommandButton {
public:
    WBool SetPicture(const WIcon& icon);

protected:
    void AutoSize() override;

private:
    WIcon _picture;
};
