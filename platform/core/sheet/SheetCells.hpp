#pragma once

#include "platform/core/sheet/SheetNumberFormat.hpp"

#include <cstdint>
#include <vector>

// The cells of a sheet: a rows x cols block of doubles with a number format per cell.
// Positions are 0-based. Formats are kept as small indices into a table of the formats in use
// (general and fixed and scientific of 0 to 15 decimals: fewer than 256), so a cell costs a
// double and a byte, and no text is stored.
class SheetCells {
public:
    // Fewer cells than this fit the matrices the sheet shows.
    static constexpr std::int64_t MaxCells = std::int64_t(1) << 29;

    explicit SheetCells(SheetNumberFormat defaultFormat = SheetNumberFormat::General());

    std::int32_t Rows() const { return rows; }
    std::int32_t Cols() const { return cols; }

    // Resize keeping every cell that stays inside; new cells hold 0.0 in the default format.
    // A negative count, too many cells or storage that cannot be had leave the sheet unchanged
    // and give false.
    bool SetRows(std::int32_t count);
    bool SetCols(std::int32_t count);

    bool Contains(std::int32_t row, std::int32_t col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
    double Value(std::int32_t row, std::int32_t col) const { return values[Position(row, col)]; }
    void SetValue(std::int32_t row, std::int32_t col, double value) { values[Position(row, col)] = value; }
    const SheetNumberFormat& Format(std::int32_t row, std::int32_t col) const;

    // Gives every cell of the block (inclusive corners, clipped to the sheet) the format.
    void ApplyFormat(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right,
                     const SheetNumberFormat& format);

private:
    bool Resize(std::int32_t newRows, std::int32_t newCols);
    std::size_t Position(std::int32_t row, std::int32_t col) const
    {
        return std::size_t(row) + std::size_t(col) * std::size_t(rows);
    }
    std::uint8_t FormatIndex(const SheetNumberFormat& format);

    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::vector<double> values;
    std::vector<std::uint8_t> formatIndices;
    std::vector<SheetNumberFormat> formats;
};
