#pragma once

#include "platform/ui/WControl.hpp"

// A static text.
class WLabel : public WControl {};
