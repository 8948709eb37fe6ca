#pragma once

#include <wx/grid.h>

// Edits a sheet cell as the exact text of its number, and takes back only a number: any other
// text is refused with a beep and the cell keeps its value. A cell whose text was not changed
// keeps its value to the last bit.
class SheetCellEditor : public wxGridCellTextEditor {
public:
    void BeginEdit(int row, int col, wxGrid* grid) override;
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldText, wxString* newText) override;
    void ApplyEdit(int row, int col, wxGrid* grid) override;
    void Reset() override;
    wxGridCellEditor* Clone() const override;

private:
    wxString startText;
    double typedValue = 0.0;
};
