#pragma once

#include "platform/core/sheet/SheetCells.hpp"

#include <wx/grid.h>

// The grid's view of the sheet's cells: each cell's text is made from its double and its
// format when the grid draws it, so no cell holds a string.
class SheetTable : public wxGridTableBase {
public:
    static const wxString TypeName;

    explicit SheetTable(SheetNumberFormat defaultFormat);

    SheetCells& Cells() { return cells; }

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
};
