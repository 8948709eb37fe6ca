#pragma once

#include "platform/ui/WControl.hpp"

// A list of items with icons, in one of four views.
class WListView : public WControl {};
