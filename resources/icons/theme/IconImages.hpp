#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The images of a Windows icon file whose images are 32-bit colour with alpha, the form the
// program's icons are drawn in.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgra; // rows from the top, straight alpha
};

// Nothing when the file cannot be read or holds an image of another form.
std::optional<std::vector<IconImage>> ReadIconImages(const std::string& path);
