/*
 * Carries out dispatch calls on the sheet's cells and keeps the view informed. Invoke picks a
 * handler by id; each handler checks the call kind and arguments before it touches the cells, and
 * false means the call was refused. Count changes reach the view at once, whereas changed cells
 * are merged into one pending block that waits until TakeChanges hands it over.
 */
#include "platform/core/sheet/SheetAutomation.hpp"

#include <algorithm>
#include <utility>

namespace {

// The scientific format command's format, "0.00E+00".
constexpr int scientificDecimals = 2;

} // namespace

SheetAutomation::SheetAutomation(SheetCells& cells, SheetView& view) : cells(cells), view(view) {}

// Cell values come first: the viewer calls them once per cell.
bool SheetAutomation::Invoke(WDispid id, WInvokeKind kind, std::span<const WVariant> args, WVariant& result)
{
    if (id == SheetDispid::CellValue)
        return Cell(kind, args, result);
    switch (id) {
    case SheetDispid::RowCount:
        return Count(true, kind, args, result);
    case SheetDispid::ColumnCount:
        return Count(false, kind, args, result);
    case SheetDispid::DisplayFormat:
        return FormatText(kind, args);
    case SheetDispid::GeneralFormatCommand:
        return FormatCommand(kind, args, SheetNumberFormat::General());
    case SheetDispid::ScientificFormatCommand:
        return FormatCommand(kind, args, SheetNumberFormat::Scientific(scientificDecimals));
    default:
        return false;
    }
}

bool SheetAutomation::Count(bool rows, WInvokeKind kind, std::span<const WVariant> args, WVariant& result)
{
    // Reading a count takes no arguments; writing one takes exactly the new count.
    if (kind == WInvokeKind::PropertyGet && args.empty()) {
        result = rows ? cells.Rows() : cells.Cols();
        return true;
    }
    if (kind != WInvokeKind::PropertyPut || args.size() != 1)
        return false;
    std::optional<std::int32_t> count = args[0].AsI4();
    // The view is told only after the cells accepted the count, so a refused resize causes no
    // notification.
    if (!count || !(rows ? cells.SetRows(*count) : cells.SetCols(*count)))
        return false;
    view.CountsChanged();
    return true;
}

bool SheetAutomation::Cell(WInvokeKind kind, std::span<const WVariant> args, WVariant& result)
{
    bool put = kind == WInvokeKind::PropertyPut;
    // A get carries row and column; a put carries the new value as a third argument.
    if ((!put && kind != WInvokeKind::PropertyGet) || args.size() != (put ? 3u : 2u))
        return false;
    std::optional<std::int32_t> row = args[0].AsI4();
    std::optional<std::int32_t> col = args[1].AsI4();
    // Callers count from 1 and the cells from 0, so (1, 1) is checked and stored as (0, 0). Value
    // and SetValue check no bounds themselves, which makes this test essential.
    if (!row || !col || !cells.Contains(*row - 1, *col - 1))
        return false;
    if (!put) {
        result = cells.Value(*row - 1, *col - 1);
        return true;
    }
    // Converted before anything is written, so an argument that is not a number leaves the cell
    // and the pending block as they were.
    std::optional<double> value = args[2].AsNumber();
    if (!value)
        return false;
    cells.SetValue(*row - 1, *col - 1, *value);
    Changed({*row - 1, *col - 1, *row - 1, *col - 1});
    return true;
}

bool SheetAutomation::FormatText(WInvokeKind kind, std::span<const WVariant> args)
{
    if (kind != WInvokeKind::PropertyPut || args.size() != 1 || !args[0].AsBString())
        return false;
    std::optional<SheetNumberFormat> format = SheetNumberFormat::FromText(args[0].AsBString()->GetText());
    if (!format)
        return false;
    FormatSelection(*format);
    return true;
}

bool SheetAutomation::FormatCommand(WInvokeKind kind, std::span<const WVariant> args, const SheetNumberFormat& format)
{
    if (kind != WInvokeKind::Method || !args.empty())
        return false;
    FormatSelection(format);
    return true;
}

void SheetAutomation::FormatSelection(const SheetNumberFormat& format)
{
    // Each selected block is formatted and recorded in turn; with nothing selected the command
    // still succeeds and changes nothing.
    for (const SheetBlock& block : view.SelectedBlocks()) {
        cells.ApplyFormat(block.top, block.left, block.bottom, block.right, format);
        Changed(block);
    }
}

// Grows the pending block to the bounding rectangle of itself and the new one. With (2, 1)
// pending, adding (5, 0) gives rows 2 to 5 and columns 0 to 1, so cells that did not change may be
// covered too.
void SheetAutomation::Include(const SheetBlock& block)
{
    if (!changes) {
        changes = block;
        // Sent only when the pending block goes from empty to filled, and after it is stored, so
        // it can already be taken during this call.
        view.ChangesPending();
        return;
    }
    changes->top = std::min(changes->top, block.top);
    changes->left = std::min(changes->left, block.left);
    changes->bottom = std::max(changes->bottom, block.bottom);
    changes->right = std::max(changes->right, block.right);
}

std::optional<SheetBlock> SheetAutomation::TakeChanges()
{
    // Emptying the block here is what lets the next change notify the view again.
    return std::exchange(changes, std::nullopt);
}
