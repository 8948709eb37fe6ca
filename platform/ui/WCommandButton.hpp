#pragma once

#include "platform/ui/WButton.hpp"

// A push button.
class WCommandButton : public WButton {};
