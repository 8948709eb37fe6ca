#include "PointerArrow.hpp"

#include <array>
#include <string_view>

namespace {

// 'X' black outline, '.' white body, blank transparent; the tip is the top-left corner.
constexpr std::array<std::string_view, 19> arrow = {
    "X",
    "XX",
    "X.X",
    "X..X",
    "X...X",
    "X....X",
    "X.....X",
    "X......X",
    "X.......X",
    "X........X",
    "X.........X",
    "X......XXXXX",
    "X...X..X",
    "X..XX..X",
    "X.X  X..X",
    "XX   X..X",
    "X     X..X",
    "      X..X",
    "       XX",
};

} // namespace

void PointerArrow::Draw(SixteenColourBitmap::Rgb& picture, const wxPoint& tip)
{
    for (std::size_t row = 0; row < arrow.size(); ++row)
        for (std::size_t column = 0; column < arrow[row].size(); ++column) {
            const char mark = arrow[row][column];
            const int x = tip.x + static_cast<int>(column), y = tip.y + static_cast<int>(row);
            if (mark == ' ' || x < 0 || y < 0 || x >= picture.width || y >= picture.height)
                continue;
            const std::uint8_t value = mark == 'X' ? 0 : 255;
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            picture.pixels[at] = picture.pixels[at + 1] = picture.pixels[at + 2] = value;
        }
}
