/*
 * Carries a cell's number through an edit as text: BeginEdit keeps the starting text, EndEdit
 * parses the typed text into typedValue, and the grid calls ApplyEdit to store it only when
 * EndEdit returned true.
 */
#include "platform/ui/sheet/SheetCellEditor.hpp"

#include "platform/core/sheet/SheetCellText.hpp"
#include "platform/ui/sheet/SheetTable.hpp"

#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

SheetTable* TableOf(const wxGrid* grid)
{
    return dynamic_cast<SheetTable*>(grid->GetTable());
}

} // namespace

void SheetCellEditor::BeginEdit(int row, int col, wxGrid* grid)
{
    SheetTable* table = TableOf(grid);
    // The editor may serve one cell after another, so the previous cell's text must not remain
    // when the table does not hold this one.
    startText.clear();
    if (table && table->Holds(row, col))
        startText = wxString::FromUTF8(SheetCellText::EditText(table->Number(row, col)));
    DoBeginEdit(startText);
}

bool SheetCellEditor::EndEdit(int, int, const wxGrid*, const wxString&, wxString* newText)
{
    wxString text = GetValue();
    // Comparing before parsing also lets an empty cell be left empty without a beep.
    if (text == startText)
        return false;
    std::optional<double> value = SheetCellText::ParseNumber(text.utf8_string());
    if (!value) {
        wxBell();
        return false;
    }
    typedValue = *value;
    if (newText)
        *newText = text;
    return true;
}

void SheetCellEditor::ApplyEdit(int row, int col, wxGrid* grid)
{
    SheetTable* table = TableOf(grid);
    if (table && table->Holds(row, col))
        table->SetNumber(row, col, typedValue);
}

void SheetCellEditor::Reset()
{
    DoReset(startText);
}

wxGridCellEditor* SheetCellEditor::Clone() const
{
    return new SheetCellEditor();
}
