#pragma once

#include <array>

// The pixel size of every help picture, bitmap resources 100 to 117: the size that fills its
// picture box on its help page at the page's font.
struct HelpPictureSize {
    int id;
    int width;
    int height;
};

inline constexpr std::array<HelpPictureSize, 18> helpPictureSizes = {{
    {100, 189, 105},
    {101, 173, 130},
    {102, 242, 119},
    {103, 173, 67},
    {104, 147, 71},
    {105, 257, 205},
    {106, 186, 51},
    {107, 39, 52},
    {108, 213, 118},
    {109, 138, 194},
    {110, 401, 73},
    {111, 235, 28},
    {112, 468, 221},
    {113, 468, 221},
    {114, 302, 306},
    {115, 88, 60},
    {116, 43, 113},
    {117, 47, 112},
}};
