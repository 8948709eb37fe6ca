#pragma once

#include "platform/ui/WControl.hpp"

// A frame with a title around a group of controls.
class WGroupBox : public WControl {};
