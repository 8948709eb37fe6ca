#pragma once

#include "platform/core/resources/OleStoredState.hpp"
#include "platform/core/sheet/SheetAutomation.hpp"
#include "platform/core/sheet/SheetView.hpp"
#include "platform/ui/sheet/SheetTable.hpp"
#include "platform/ui/toolkit/WOleControl.hpp"

#include <wx/grid.h>

// The spreadsheet window: a grid with row and column headers over the sheet's cells, answering
// the sheet's dispatch members. The user types a number into a cell, or edits it with F2.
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

    std::vector<SheetBlock> SelectedBlocks() const override;
    void CountsChanged() override;
    void ChangesPending() override;

private:
    void FitColumns();
    void FitRowLabels();
    void OnKeyDown(wxKeyEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void RefreshChangedCells();
    void NotifyCountChange(int shown, int now, wxGridTableRequest appended, wxGridTableRequest deleted);

    SheetTable* table;
    SheetAutomation automation;
    bool tabStop = true;
};
