#pragma once

#include <cstdint>

// One line of an ACCELERATORS table. A virtual-key entry's key is a Windows virtual-key code
// (digits and capital letters are their character codes); an ASCII entry's key is a character code.
struct AcceleratorEntry {
    std::uint32_t key = 0;
    int commandId = 0;
    bool virtualKey = false;
    bool control = false;
    bool shift = false;
    bool alt = false;
};
