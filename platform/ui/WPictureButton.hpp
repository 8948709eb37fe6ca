#pragma once

#include "platform/ui/WCommandButton.hpp"

// A push button that shows a picture.
class WPictureButton : public WCommandButton {};
