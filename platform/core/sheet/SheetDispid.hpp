#pragma once

#include "platform/core/WDispatch.hpp"

// The spreadsheet's dispatch ids: the sheet answers them and the program's wrapper calls them.
struct SheetDispid {
    static constexpr WDispid ColumnCount = 18;
    static constexpr WDispid RowCount = 19;
    static constexpr WDispid DisplayFormat = 84;
    static constexpr WDispid GeneralFormatCommand = 162;
    static constexpr WDispid ScientificFormatCommand = 168;
    static constexpr WDispid CellValue = 279;
};
