#pragma once

#include "platform/core/SheetAutomation.hpp"
#include "platform/core/SheetView.hpp"
#include "platform/ui/SheetTable.hpp"

#include <wx/grid.h>

#include <optional>

// The spreadsheet window: a grid with row and column headers over the sheet's cells, answering
// the sheet's dispatch members. The user types a number into a cell, or edits it with F2.
class SheetGrid : public wxGrid, public SheetView {
public:
    SheetGrid(wxWindow* parent, const wxRect& rect, SheetNumberFormat defaultFormat);

    WDispatch& Automation() { return automation; }
    const SheetCells& Cells() const { return table->Cells(); }

    std::vector<SheetBlock> SelectedBlocks() const override;
    void CountsChanged() override;
    void CellsChanged(const SheetBlock& block) override;

private:
    void FitRowLabels();
    void OnKeyDown(wxKeyEvent& event);
    void RefreshPendingBlock();
    void NotifyCountChange(int shown, int now, wxGridTableRequest appended, wxGridTableRequest deleted);

    SheetTable* table;
    SheetAutomation automation;
    std::optional<SheetBlock> pendingRefresh;
};
