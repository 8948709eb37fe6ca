/*
 * Converts dialog units to pixels, scaling each coordinate and each size on its own.
 */
#include "platform/core/layout/DialogBaseUnits.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// value * numerator / denominator, rounded to nearest with halves away from zero, saturated.
int ScaleRounded(int value, int numerator, int denominator)
{
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const std::int64_t half = denominator / 2;
    // Division truncates toward zero, so half the denominator is added away from zero first: x =
    // -3 with cx = 6 gives (-18 - 2) / 4 = -5.
    const std::int64_t rounded = (product >= 0 ? product + half : product - half) / denominator;
    return static_cast<int>(
        std::clamp<std::int64_t>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

DialogBaseUnits DialogBaseUnits::FromFontMetrics(int alphabetWidth, int charHeight)
{
    // Dividing by 26 gives twice the average letter width, and (n + 1) / 2 halves it rounding up:
    // 338 gives 13, then 7.
    return {(alphabetWidth / 26 + 1) / 2, charHeight};
}

int DialogBaseUnits::XToPixels(int x) const
{
    return ScaleRounded(x, cx, 4);
}

int DialogBaseUnits::YToPixels(int y) const
{
    return ScaleRounded(y, cy, 8);
}

PixelRect DialogBaseUnits::ToPixels(const DialogRect& rect) const
{
    return {XToPixels(rect.x), YToPixels(rect.y), XToPixels(rect.cx), YToPixels(rect.cy)};
}
