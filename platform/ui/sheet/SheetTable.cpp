#include "platform/ui/sheet/SheetTable.hpp"

#include "platform/core/sheet/SheetCellText.hpp"

const wxString SheetTable::TypeName = "sheet-number";

SheetTable::SheetTable(SheetNumberFormat defaultFormat) : cells(defaultFormat) {}

int SheetTable::GetNumberRows()
{
    return cells.Rows();
}

int SheetTable::GetNumberCols()
{
    return cells.Cols();
}

wxString SheetTable::GetValue(int row, int col)
{
    if (!cells.Contains(row, col))
        return wxString();
    return wxString::FromUTF8(cells.Format(row, col).Display(cells.Value(row, col)));
}

void SheetTable::SetValue(int row, int col, const wxString& text)
{
    std::optional<double> value = SheetCellText::ParseNumber(text.utf8_string());
    if (value && cells.Contains(row, col))
        cells.SetValue(row, col, *value);
}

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
    return wxString::Format("%d", row + 1);
}

wxString SheetTable::GetColLabelValue(int col)
{
    return wxString::Format("%d", col + 1);
}
