#pragma once

#include "platform/core/WBString.hpp"
#include "platform/core/sheet/SheetDispid.hpp"
#include "platform/ui/controls/WOleObject.hpp"

// The spreadsheet control's wrapper: its row and column counts, its cells' numbers (counted from
// 1) and its number formats for the selected cells, each reached by its dispatch id.
class F1Book : public WOleObject {
public:
    WLong GetRowCount();
    void SetRowCount(WLong count);
    WLong GetColumnCount();
    void SetColumnCount(WLong count);
    // 0.0 when the cell cannot be read. Inline, with the call they make: the viewer calls them
    // once per cell.
    double GetCellValue(WLong row, WLong col)
    {
        WVariant result;
        if (!Invoke(SheetDispid::CellValue, WInvokeKind::PropertyGet, {row, col}, result))
            return 0.0;
        return result.AsNumber().value_or(0.0);
    }
    void SetCellValue(WLong row, WLong col, double value) { Put(SheetDispid::CellValue, {row, col, value}); }
    void SetDisplayFormat(const WBString& format);
    void GeneralFormatCommand();
    void ScientificFormatCommand();

private:
    WLong GetCount(WDispid id);
    void Put(WDispid id, std::initializer_list<WVariant> args)
    {
        WVariant unused;
        Invoke(id, WInvokeKind::PropertyPut, args, unused);
    }
    void Call(WDispid id);
};
