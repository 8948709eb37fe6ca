/*
 * Paints an arrow kept as rows of text onto an RGB picture, one character for each pixel, skipping
 * blanks and whatever falls outside.
 */
#include "PointerArrow.hpp"

#include <string_view>

namespace {

// 'X' black outline, '.' white body, blank transparent; the tip is the top-left corner.
constexpr std::string_view arrow = R"(X
XX
X.X
X..X
X...X
X....X
X.....X
X......X
X.......X
X........X
X.........X
X......XXXXX
X...X..X
X..XX..X
X.X  X..X
XX   X..X
X     X..X
      X..X
       XX)";

} // namespace

void PointerArrow::Draw(SixteenColourBitmap::Rgb& picture, const wxPoint& tip)
{
    int x = tip.x, y = tip.y;
    for (const char mark : arrow) {
        // A line break returns to the tip's column, one row down, so rows may differ in length.
        if (mark == '\n') {
            x = tip.x;
            ++y;
            continue;
        }
        if (mark != ' ' && x >= 0 && y >= 0 && x < picture.width && y < picture.height) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            picture.pixels[at] = picture.pixels[at + 1] = picture.pixels[at + 2] = mark == 'X' ? 0 : 255;
        }
        ++x;
    }
}
