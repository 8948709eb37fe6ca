#pragma once

#include <cstdint>

// A rectangle of sheet cells, 0-based, both corners included.
struct SheetBlock {
    std::int32_t top = 0;
    std::int32_t left = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
};
