#include "platform/ui/sheet/SheetGrid.hpp"

#include "platform/ui/sheet/SheetCellEditor.hpp"
#include "platform/ui/toolkit/WOleControlRegistry.hpp"

#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

SheetGrid::SheetGrid(wxWindow* parent, const wxRect& rect, SheetNumberFormat defaultFormat)
    : wxGrid(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxWANTS_CHARS | wxBORDER_SUNKEN),
      table(new SheetTable(defaultFormat)), automation(table->Cells(), *this)
{
    RegisterDataType(SheetTable::TypeName, new wxGridCellStringRenderer, new SheetCellEditor);
    SetTable(table, true, wxGridSelectCells);
    SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    SetDefaultCellOverflow(false);
    DisableDragGridSize();
    FitColumns();
    FitRowLabels();
    Bind(wxEVT_KEY_DOWN, &SheetGrid::OnKeyDown, this);
    Bind(wxEVT_CHAR_HOOK, &SheetGrid::OnCharHook, this);
}

// Enter and Esc would press the form's default and cancel buttons. While a cell is edited
// both belong to the edit: Enter keeps it and moves down a row, Esc drops it. Outside an edit
// Enter moves down a row, as in spreadsheets, and Esc still cancels the form.
void SheetGrid::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    const bool editing = IsCellEditControlShown();
    if (!enter && !(editing && key == WXK_ESCAPE)) {
        event.Skip();
        return;
    }
    if (editing && !enter) {
        wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
        editor->Reset();
        editor->DecRef();
    }
    if (editing)
        DisableCellEditControl();
    if (enter)
        MoveCursorDown(false);
}

WOleControl* SheetGrid::Create(wxWindow* parent, const wxRect& rect, const OleStoredState& state)
{
    std::optional<std::string> formatText = state.GetSetting("NumberFormat");
    std::optional<SheetNumberFormat> format = SheetNumberFormat::FromText(formatText.value_or("General"));
    return new SheetGrid(parent, rect, format.value_or(SheetNumberFormat::General()));
}

namespace {

// The sheet stands in for the spreadsheet control wherever a form embeds it.
[[maybe_unused]] const bool installed = WOleControlRegistry::Install("VCF1.VCF1Ctrl.1", &SheetGrid::Create);

} // namespace

void SheetGrid::SetTabStop(bool stop)
{
    tabStop = stop;
}

bool SheetGrid::AcceptsFocusFromKeyboard() const
{
    return tabStop && wxGrid::AcceptsFocusFromKeyboard();
}

// F2 edits the current cell with the caret after its text, as in spreadsheets; a typed
// character starts an edit that replaces the text.
void SheetGrid::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_F2 || event.GetModifiers() != wxMOD_NONE || IsCellEditControlEnabled() ||
        !CanEnableCellControl()) {
        event.Skip();
        return;
    }
    EnableCellEditControl();
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    if (auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl()))
        text->SetInsertionPointEnd();
    editor->DecRef();
}

std::vector<SheetBlock> SheetGrid::SelectedBlocks() const
{
    std::vector<SheetBlock> blocks;
    for (const wxGridBlockCoords& block : GetSelectedBlocks())
        blocks.push_back({block.GetTopRow(), block.GetLeftCol(), block.GetBottomRow(), block.GetRightCol()});
    if (blocks.empty() && Cells().Contains(GetGridCursorRow(), GetGridCursorCol()))
        blocks.push_back({GetGridCursorRow(), GetGridCursorCol(), GetGridCursorRow(), GetGridCursorCol()});
    return blocks;
}

void SheetGrid::CountsChanged()
{
    NotifyCountChange(GetNumberRows(), Cells().Rows(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
                      wxGRIDTABLE_NOTIFY_ROWS_DELETED);
    NotifyCountChange(GetNumberCols(), Cells().Cols(), wxGRIDTABLE_NOTIFY_COLS_APPENDED,
                      wxGRIDTABLE_NOTIFY_COLS_DELETED);
    FitRowLabels();
}

// Every column wide enough for the longest text of the general format.
void SheetGrid::FitColumns()
{
    constexpr int margin = 12;
    SetDefaultColSize(GetTextExtent(wxString('0', SheetNumberFormat::GeneralMaxChars)).x + margin, true);
}

// Wide enough for the longest row number, measured once rather than label by label.
void SheetGrid::FitRowLabels()
{
    int digits = std::to_string(std::max(Cells().Rows(), 1)).size();
    constexpr int margin = 12;
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    SetRowLabelSize(dc.GetTextExtent(wxString('8', digits)).x + margin);
}

void SheetGrid::NotifyCountChange(int shown, int now, wxGridTableRequest appended, wxGridTableRequest deleted)
{
    if (now > shown) {
        wxGridTableMessage message(table, appended, now - shown);
        ProcessTableMessage(message);
    } else if (now < shown) {
        wxGridTableMessage message(table, deleted, now, shown - now);
        ProcessTableMessage(message);
    }
}

// The changed cells are redrawn once the calls are over, so filling a large sheet cell by cell
// costs no drawing per cell.
void SheetGrid::ChangesPending()
{
    CallAfter(&SheetGrid::RefreshChangedCells);
}

void SheetGrid::RefreshChangedCells()
{
    if (std::optional<SheetBlock> block = automation.TakeChanges())
        RefreshBlock(block->top, block->left, block->bottom, block->right);
}
