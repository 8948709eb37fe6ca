/*
 * Stores the sheet column by column in two parallel arrays, one of values and one of format
 * indices, both addressed through Position. Resizing moves every kept column because the row count
 * is part of that address. The default format is entry 0 of the format table, so zero-filled
 * indices give new cells that format.
 */
#include "platform/core/sheet/SheetCells.hpp"

#include <algorithm>
#include <new>

SheetCells::SheetCells(SheetNumberFormat defaultFormat) : formats{defaultFormat} {}

bool SheetCells::SetRows(std::int32_t count)
{
    return Resize(count, cols);
}

bool SheetCells::SetCols(std::int32_t count)
{
    return Resize(rows, count);
}

bool SheetCells::Resize(std::int32_t newRows, std::int32_t newCols)
{
    // Multiplied in 64 bits, since 65536 x 65536 would not fit in 32.
    if (newRows < 0 || newCols < 0 || std::int64_t(newRows) * newCols >= MaxCells)
        return false;
    if (newRows == rows && newCols == cols)
        return true;
    try {
        std::size_t count = std::size_t(newRows) * std::size_t(newCols);
        // Both new arrays are complete before either member is replaced, so a failed allocation
        // leaves the sheet intact.
        std::vector<double> newValues(count, 0.0);
        std::vector<std::uint8_t> newIndices(count, 0);
        std::int32_t keptRows = std::min(rows, newRows);
        std::int32_t keptCols = std::min(cols, newCols);
        for (std::int32_t c = 0; c < keptCols; ++c) {
            // Position still uses the old row count here, so `rows` may change only after the
            // copy. Going from 2 rows to 3, column 1 moves from index 2 to index 3.
            std::size_t from = Position(0, c);
            std::size_t to = std::size_t(c) * std::size_t(newRows);
            std::copy_n(values.begin() + from, keptRows, newValues.begin() + to);
            std::copy_n(formatIndices.begin() + from, keptRows, newIndices.begin() + to);
        }
        values = std::move(newValues);
        formatIndices = std::move(newIndices);
    } catch (const std::bad_alloc&) {
        return false;
    }
    rows = newRows;
    cols = newCols;
    return true;
}

const SheetNumberFormat& SheetCells::Format(std::int32_t row, std::int32_t col) const
{
    return formats[formatIndices[Position(row, col)]];
}

std::uint8_t SheetCells::FormatIndex(const SheetNumberFormat& format)
{
    // Reuses an equal entry; entries are never removed, so stored indices keep their meaning.
    auto found = std::ranges::find(formats, format);
    if (found != formats.end())
        return static_cast<std::uint8_t>(found - formats.begin());
    formats.push_back(format);
    return static_cast<std::uint8_t>(formats.size() - 1);
}

void SheetCells::ApplyFormat(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                             const SheetNumberFormat& format)
{
    std::uint8_t index = FormatIndex(format);
    // A block wholly outside the sheet ends up with its corners crossed, and the loops do nothing.
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, rows - 1);
    right = std::min(right, cols - 1);
    for (std::int32_t c = left; c <= right; ++c)
        for (std::int32_t r = top; r <= bottom; ++r)
            formatIndices[Position(r, c)] = index;
}
