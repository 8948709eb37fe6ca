#pragma once

#include <cstddef>
#include <span>

// Checks the headers of a Windows .BMP file read from disk before anything decodes it: the file
// is data, so a truncated or forged header must be refused here rather than reach a decoder.
// Accepts uncompressed images (and bit-field 16- and 32-bit ones) whose palette and pixel rows
// lie wholly inside the file; refuses run-length compressed and embedded JPEG or PNG images.
class BitmapFileCheck {
public:
    static constexpr long maxSide = 4096;

    static bool IsWellFormed(std::span<const unsigned char> file);
};
