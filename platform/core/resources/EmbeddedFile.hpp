#pragma once

#include <cstddef>

// One file built into the executable: its path as the resource script names it, and its bytes.
struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};
