#pragma once

#include "platform/ui/WButton.hpp"

// A check box.
class WCheckBox : public WButton {};
