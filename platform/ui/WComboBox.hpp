#pragma once

#include "platform/ui/WControl.hpp"

// A drop-down list or a combo box.
class WComboBox : public WControl {};
