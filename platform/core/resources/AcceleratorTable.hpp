#pragma once

#include "platform/core/resources/AcceleratorEntry.hpp"

#include <string>
#include <vector>

// An ACCELERATORS resource, entries in script order.
struct AcceleratorTable {
    std::string name;
    std::vector<AcceleratorEntry> entries;
};
