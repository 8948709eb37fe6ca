/*
 * Serves the grid's window onto the sheet: a grid position plus the axis's first row or column
 * gives the sheet's cell, and the counts are the window's, not the sheet's.
 */
#include "platform/ui/sheet/SheetTable.hpp"

#include "platform/core/sheet/SheetCellText.hpp"

#include <limits>

const wxString SheetTable::TypeName = "sheet-number";

SheetTable::SheetTable(SheetNumberFormat defaultFormat)
    : cells(defaultFormat), rows(std::numeric_limits<std::int32_t>::max()),
      cols(std::numeric_limits<std::int32_t>::max())
{
}

int SheetTable::GetNumberRows()
{
    return rows.Shown();
}

int SheetTable::GetNumberCols()
{
    return cols.Shown();
}

// The number is read from the cells and formatted on each call; a position outside the sheet gives
// empty text.
wxString SheetTable::GetValue(int row, int col)
{
    if (!Holds(row, col))
        return wxString();
    return wxString::FromUTF8(cells.Format(rows.First() + row, cols.First() + col).Display(Number(row, col)));
}

void SheetTable::SetValue(int row, int col, const wxString& text)
{
    std::optional<double> value = SheetCellText::ParseNumber(text.utf8_string());
    if (value && Holds(row, col))
        SetNumber(row, col, *value);
}

// wxGrid lets long text run over into empty neighbours, so no cell counts as empty here.
bool SheetTable::IsEmptyCell(int, int)
{
    return false;
}

wxString SheetTable::GetTypeName(int, int)
{
    return TypeName;
}

wxString SheetTable::GetRowLabelValue(int row)
{
    // The sum is made in 64 bits, so it cannot overflow near the axis's limit; with a first row of
    // 1000, grid row 0 is labelled 1001.
    return wxString::Format("%lld", static_cast<long long>(rows.First()) + row + 1);
}

wxString SheetTable::GetColLabelValue(int col)
{
    return wxString::Format("%lld", static_cast<long long>(cols.First()) + col + 1);
}
