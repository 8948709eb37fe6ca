#pragma once

#include "platform/core/WDispatch.hpp"
#include "platform/core/sheet/SheetCells.hpp"
#include "platform/core/sheet/SheetDispid.hpp"
#include "platform/core/sheet/SheetView.hpp"

#include <optional>

// The spreadsheet's dispatch members (ids in SheetDispid), on its cells and the window that shows them:
// RowCount and ColumnCount (put, get), CellValue(row, column) counted from 1 (put, get),
// DisplayFormat (put a format text for the selected cells), and the general and scientific
// format commands for the selected cells.
class SheetAutomation : public WDispatch {
public:
    SheetAutomation(SheetCells& cells, SheetView& view);

    bool Invoke(WDispid id, WInvokeKind kind, std::span<const WVariant> args, WVariant& result) override;

    // The block around every cell changed since the last call, for the view to redraw.
    std::optional<SheetBlock> TakeChanges();

private:
    bool Count(bool rows, WInvokeKind kind, std::span<const WVariant> args, WVariant& result);
    bool Cell(WInvokeKind kind, std::span<const WVariant> args, WVariant& result);
    bool FormatText(WInvokeKind kind, std::span<const WVariant> args);
    bool FormatCommand(WInvokeKind kind, std::span<const WVariant> args, const SheetNumberFormat& format);
    void FormatSelection(const SheetNumberFormat& format);
    void Changed(const SheetBlock& block)
    {
        if (!changes || !Contains(*changes, block))
            Include(block);
    }
    static bool Contains(const SheetBlock& outer, const SheetBlock& inner)
    {
        return outer.top <= inner.top && outer.left <= inner.left && inner.bottom <= outer.bottom &&
               inner.right <= outer.right;
    }
    void Include(const SheetBlock& block);

    SheetCells& cells;
    SheetView& view;
    // Gathered here, so that filling a large sheet cell by cell costs the view one call.
    std::optional<SheetBlock> changes;
};
