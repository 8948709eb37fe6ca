#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An RGB picture reduced to the 16 standard colours and written as an uncompressed 4-bit .BMP,
// the form the help pictures are kept in.
class SixteenColourBitmap {
public:
    // Pixels top row first, three bytes (red, green, blue) each.
    struct Rgb {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    // Scales the picture to width x height by averaging the pixels each target pixel covers,
    // then maps every pixel to its nearest standard colour.
    static std::vector<std::uint8_t> Reduce(const Rgb& picture, int width, int height);
    // The .BMP file of colour indexes (width x height, top row first); false when it cannot be written.
    static bool Write(const std::string& path, const std::vector<std::uint8_t>& indexes, int width, int height);
};
