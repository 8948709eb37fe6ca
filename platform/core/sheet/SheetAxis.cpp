/*
 * Keeps a window of at most `capacity` rows or columns inside the sheet. Every change of capacity
 * or count passes through SetFirst, which pulls the window back within bounds.
 */
#include "platform/core/sheet/SheetAxis.hpp"

#include <algorithm>

SheetAxis::SheetAxis(std::int32_t capacity) : capacity(std::max(capacity, 1)) {}

void SheetAxis::SetCapacity(std::int32_t newCapacity)
{
    capacity = std::max(newCapacity, 1);
    SetFirst(first);
}

void SheetAxis::SetCount(std::int32_t newCount)
{
    count = std::max(newCount, 0);
    SetFirst(first);
}

std::int32_t SheetAxis::FirstFor(std::int32_t top, std::int32_t visible) const
{
    // With count 1000, capacity 100, first 200 and 20 visible, the margin is 25: top 230 keeps
    // 200, while top 270 ends at 90, past 75, and gives 230.
    const std::int64_t shown = Shown();
    const std::int64_t margin = shown / 4;
    const std::int64_t start = std::int64_t(top) - first;
    const std::int64_t end = start + visible;
    const bool roomBefore = first == 0 ? start >= 0 : start >= margin;
    const bool roomAfter = first + shown == count ? end <= shown : end <= shown - margin;
    if (roomBefore && roomAfter)
        return first;
    const std::int64_t centred = std::int64_t(top) + visible / 2 - shown / 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(centred, 0, count - shown));
}

void SheetAxis::SetFirst(std::int32_t newFirst)
{
    first = std::clamp(newFirst, 0, count - Shown());
}
