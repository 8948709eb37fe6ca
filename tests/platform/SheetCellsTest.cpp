/*
 * Exercises a grid that holds a value and a number format for each cell. The tests fill it with
 * recognisable numbers, change its row and column counts or its formats, and check which cells
 * survive and what new ones contain. Changes of count report success, and a refused one must leave
 * the grid untouched.
 */
#include "platform/core/sheet/SheetCells.hpp"

#include <gtest/gtest.h>

namespace {

// Cell (r, c) holds 10r + c, so (1, 1) is 11 and a displaced value shows at once.
SheetCells Numbered(std::int32_t rows, std::int32_t cols)
{
    SheetCells cells;
    cells.SetRows(rows);
    cells.SetCols(cols);
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            cells.SetValue(r, c, 10.0 * r + c);
    return cells;
}

TEST(SheetCells, ResizingKeepsTheCellsThatStayInside)
{
    SheetCells cells = Numbered(3, 2);
    ASSERT_TRUE(cells.SetCols(4));
    ASSERT_TRUE(cells.SetRows(2));
    EXPECT_EQ(cells.Rows(), 2);
    EXPECT_EQ(cells.Cols(), 4);
    EXPECT_EQ(cells.Value(1, 1), 11.0);
    EXPECT_EQ(cells.Value(0, 3), 0.0);
    // Row 2 held 20 and 21 before it was cut off; growing again gives zeros, not the old values.
    ASSERT_TRUE(cells.SetRows(3));
    EXPECT_EQ(cells.Value(2, 0), 0.0);
}

TEST(SheetCells, RefusesImpossibleCountsAndStaysAsItWas)
{
    SheetCells cells = Numbered(2, 2);
    EXPECT_FALSE(cells.SetRows(-1));
    EXPECT_FALSE(cells.SetCols(SheetCells::MaxCells / 2));
    EXPECT_EQ(cells.Rows(), 2);
    EXPECT_EQ(cells.Cols(), 2);
    EXPECT_EQ(cells.Value(1, 1), 11.0);
    // Zero is a legal count, and it leaves no cell to contain.
    EXPECT_TRUE(cells.SetCols(0));
    EXPECT_FALSE(cells.Contains(0, 0));
}

TEST(SheetCells, FormatsTheBlockClippedToTheSheetAndKeepsValues)
{
    SheetCells cells = Numbered(3, 3);
    cells.ApplyFormat(1, 1, 5, 5, SheetNumberFormat::Fixed(2));
    EXPECT_EQ(cells.Format(0, 0), SheetNumberFormat::General());
    EXPECT_EQ(cells.Format(1, 0), SheetNumberFormat::General());
    EXPECT_EQ(cells.Format(2, 2), SheetNumberFormat::Fixed(2));
    EXPECT_EQ(cells.Value(2, 2), 22.0);
    ASSERT_TRUE(cells.SetRows(4));
    EXPECT_EQ(cells.Format(2, 2), SheetNumberFormat::Fixed(2));
    // The added row starts from the default format and does not inherit Fixed(2) from the row
    // above.
    EXPECT_EQ(cells.Format(3, 2), SheetNumberFormat::General());
}

TEST(SheetCells, NewCellsTakeTheDefaultFormat)
{
    SheetCells cells(SheetNumberFormat::Fixed(4));
    cells.SetRows(1);
    cells.SetCols(1);
    EXPECT_EQ(cells.Format(0, 0), SheetNumberFormat::Fixed(4));
}

} // namespace
