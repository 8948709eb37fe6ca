#pragma once

#include <cstddef>
#include <span>

// Checks the headers of a Windows .BMP file read from disk before anything decodes it: the file
// is data, so a truncated or forged header must be refused here rather than reach a decoder.
// Accepts uncompressed images (and bit-field 16- and 32-bit ones) whose palette and pixel rows
// lie wholly inside the file, and run-length compressed 8- and 4-bit ones whose runs stay inside
// the picture and end with the end-of-picture code inside the file; in every one the pixels
// must name colours of the palette. Refuses embedded JPEG or PNG images. From its header alone it refuses a picture of
// more pixels than a 4K screen's (3840 x 2160) or longer than 4096 on a side: no screenshot is larger, and decoding one
// so large would hold up every opening of the window that shows it.
class BitmapFileCheck {
public:
    static constexpr long maxSide = 4096;
    static constexpr long maxPixels = 3840L * 2160;

    static bool IsWellFormed(std::span<const unsigned char> file);
};
