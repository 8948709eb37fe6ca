#pragma once

#include "platform/ui/controls/WControl.hpp"

// A frame with a title around a group of controls.
class WGroupBox : public WControl {};
