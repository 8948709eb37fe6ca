/*
 * Moves and grows a control's rectangle by percentages of its form's size change. Step splits off
 * the whole pixels and leaves the rest in the remainder of that coordinate, so Apply must run
 * exactly once per change, on the rectangle it returned last.
 */
#include "platform/core/layout/ResizeRule.hpp"

#include <algorithm>
#include <limits>

namespace {

int Saturated(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

PixelRect ResizeRule::Apply(const PixelRect& rect, int dx, int dy)
{
    PixelRect result;
    result.x = Move(rect.x, _factors.xMove, dx, _remainders.x);
    result.y = Move(rect.y, _factors.yMove, dy, _remainders.y);
    result.width = Grow(rect.width, _factors.widthGrow, dx, _remainders.width);
    result.height = Grow(rect.height, _factors.heightGrow, dy, _remainders.height);
    return result;
}

int ResizeRule::Move(int position, int factor, int change, std::int64_t& remainder)
{
    if (factor == 0) {
        return position;
    }
    return Saturated(position + Step(factor, change, remainder));
}

int ResizeRule::Grow(int size, int factor, int change, std::int64_t& remainder)
{
    if (factor == 0) {
        return size;
    }
    const std::int64_t grown = size + Step(factor, change, remainder);
    if (grown < 0) {
        // The shortfall is bounded so that no sequence of resizes overflows the remainder.
        constexpr std::int64_t maxShortfall = std::int64_t{1} << 60;
        // Step has already stored its new remainder here, and the shortfall is added to it. Width
        // 10 shrunk by 15 at 100 percent leaves -500; growing by 15 then gives (1500 - 500) / 100
        // = 10 again.
        remainder = std::max(remainder + grown * 100, -maxShortfall);
        return 0;
    }
    return Saturated(grown);
}

std::int64_t ResizeRule::Step(int factor, int change, std::int64_t& remainder)
{
    // With factor 50 and two changes of 3, the first total of 150 moves 1 and keeps 50; the second
    // reaches 200 and moves 2.
    const std::int64_t total = static_cast<std::int64_t>(factor) * change + remainder;
    const std::int64_t step = total / 100;
    remainder = total - step * 100;
    return step;
}
