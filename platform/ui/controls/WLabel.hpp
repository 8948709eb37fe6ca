#pragma once

#include "platform/ui/controls/WControl.hpp"

// A static text.
class WLabel : public WControl {};
