#pragma once

#include <cstdint>

// One direction of the grid's window onto the sheet's rows (or columns). The grid holds at most
// `capacity` of them at a time, from `First()` on, so that its extent in pixels stays within what
// the toolkit can measure, draw and scroll; the sheet's own count is what its labels and scroll
// bar show. A count within the capacity is shown whole, from the first row on.
class SheetAxis {
public:
    explicit SheetAxis(std::int32_t capacity);

    void SetCapacity(std::int32_t newCapacity);
    void SetCount(std::int32_t count);
    std::int32_t Count() const { return count; }
    std::int32_t Shown() const { return count < capacity ? count : capacity; }
    std::int32_t First() const { return first; }
    bool Windowed() const { return count > capacity; }

    // The first of the window that shows `visible` rows from `top` (of the sheet) on, well away
    // from the window's ends, where a further step of the view can reach no more rows: the
    // current first while the view stays in its middle half, else one that centres the view.
    std::int32_t FirstFor(std::int32_t top, std::int32_t visible) const;
    // Clamped so that the window lies inside the sheet.
    void SetFirst(std::int32_t newFirst);

private:
    std::int32_t capacity;
    std::int32_t count = 0;
    std::int32_t first = 0;
};
