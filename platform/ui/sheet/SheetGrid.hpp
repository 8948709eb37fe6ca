#pragma once

#include "platform/core/resources/OleStoredState.hpp"
#include "platform/core/sheet/SheetAutomation.hpp"
#include "platform/core/sheet/SheetView.hpp"
#include "platform/ui/sheet/SheetTable.hpp"
#include "platform/ui/toolkit/WOleControl.hpp"

#include <wx/grid.h>

#include <optional>

// The spreadsheet window: a grid with row and column headers over the sheet's cells, answering
// the sheet's dispatch members. The user types a number into a cell, or edits it with F2.
//
// The toolkit measures a grid in 32-bit pixels, so a sheet of many rows or columns is held by
// the grid through a window of them (SheetAxis) that moves along as the view comes near its ends.
// The scroll bar of such a direction counts the sheet's rows (or columns) themselves, so that
// dragging it, the wheel and the keys reach the last of them; one scroll step is one row or
// column in every sheet.
class SheetGrid : public wxGrid, public SheetView, public WOleControl {
public:
    SheetGrid(wxWindow* parent, const wxRect& rect, SheetNumberFormat defaultFormat);

    // The sheet as an embedded control; its stored state may give the cells' NumberFormat.
    static WOleControl* Create(wxWindow* parent, const wxRect& rect, const OleStoredState& state);

    wxWindow* Window() override { return this; }
    WDispatch& Automation() override { return automation; }
    void SetTabStop(bool tabStop) override;
    bool AcceptsFocusFromKeyboard() const override;

    const SheetCells& Cells() const { return table->Cells(); }
    const SheetAxis& RowAxis() const { return table->RowAxis(); }
    const SheetAxis& ColAxis() const { return table->ColAxis(); }
    // The sheet's cell (0-based) under the cursor, and the first one shown at the top left.
    wxGridCellCoords CursorCell() const;
    wxGridCellCoords TopLeftCell() const;

    std::vector<SheetBlock> SelectedBlocks() const override;
    void CountsChanged() override;
    void ChangesPending() override;

    void AdjustScrollbars() override;
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    void DoScroll(int x, int y) override;

private:
    void FitColumns();
    void FitRowLabels();
    void OnKeyDown(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void RefreshChangedCells();
    void NotifyCountChange(int shown, int now, wxGridTableRequest appended, wxGridTableRequest deleted);

    SheetAxis& Axis(int orient) { return orient == wxVERTICAL ? table->RowAxis() : table->ColAxis(); }
    // Whole rows or columns of the grid in view, and the first of them.
    int VisibleCount(int orient) const;
    int ViewStart(int orient) const;
    void SyncScrollbars();
    // Shows the sheet's rows (or columns) from top on, moving the window when it must.
    void ScrollTo(int orient, std::int64_t top);
    // Moves the window to a new first row (or column), keeping the cursor and the selection on
    // their cells as far as the window holds them.
    void MoveWindow(int orient, std::int32_t first);
    void RecentreLater();
    void Recentre();
    // The sheet's cell that a key jumps to when it lies outside the window, if the key is one of
    // the jumps to the sheet's ends.
    std::optional<wxGridCellCoords> JumpTarget(const wxKeyEvent& event) const;
    void GoToSheetCell(const wxGridCellCoords& cell);

    SheetTable* table;
    SheetAutomation automation;
    bool tabStop = true;
    bool recentrePending = false;
    bool adjustingScrollbars = false;
};
