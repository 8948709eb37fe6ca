#pragma once

#include "platform/core/sheet/SheetAxis.hpp"
#include "platform/core/sheet/SheetCells.hpp"

#include <wx/grid.h>

// The grid's view of the sheet's cells: each cell's text is made from its double and its
// format when the grid draws it, so no cell holds a string. The grid holds the window of rows
// and columns that the two axes give, and its positions count from their firsts; the labels
// show the sheet's own numbers.
class SheetTable : public wxGridTableBase {
public:
    static const wxString TypeName;

    explicit SheetTable(SheetNumberFormat defaultFormat);

    SheetCells& Cells() { return cells; }
    const SheetCells& Cells() const { return cells; }
    SheetAxis& RowAxis() { return rows; }
    SheetAxis& ColAxis() { return cols; }
    const SheetAxis& RowAxis() const { return rows; }
    const SheetAxis& ColAxis() const { return cols; }

    // The sheet's cell at a grid position.
    bool Holds(int row, int col) const { return cells.Contains(rows.First() + row, cols.First() + col); }
    double Number(int row, int col) const { return cells.Value(rows.First() + row, cols.First() + col); }
    void SetNumber(int row, int col, double value) { cells.SetValue(rows.First() + row, cols.First() + col, value); }

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    // Takes a typed number; any other text leaves the cell as it was.
    void SetValue(int row, int col, const wxString& text) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetTypeName(int row, int col) override;
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;

private:
    SheetCells cells;
    SheetAxis rows;
    SheetAxis cols;
};
