#pragma once

#include "platform/core/WBString.hpp"
#include "platform/core/sheet/SheetDispid.hpp"
#include "platform/ui/WOleObject.hpp"

// The spreadsheet control's wrapper: its row and column counts, its cells' numbers (counted from
// 1) and its number formats for the selected cells, each reached by its dispatch id.
class F1Book : public WOleObject {
public:
    WLong GetRowCount();
    void SetRowCount(WLong count);
    WLong GetColumnCount();
    void SetColumnCount(WLong count);
    // 0.0 when the cell cannot be read.
    double GetCellValue(WLong row, WLong col);
    void SetCellValue(WLong row, WLong col, double value);
    void SetDisplayFormat(const WBString& format);
    void GeneralFormatCommand();
    void ScientificFormatCommand();

private:
    WLong GetCount(WDispid id);
    void Put(WDispid id, std::initializer_list<WVariant> args);
    void Call(WDispid id);
};
