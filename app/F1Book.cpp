#include "app/F1Book.hpp"

WLong F1Book::GetCount(WDispid id)
{
    WVariant result;
    if (!Invoke(id, WInvokeKind::PropertyGet, {}, result))
        return 0;
    return result.AsI4().value_or(0);
}

void F1Book::Put(WDispid id, std::initializer_list<WVariant> args)
{
    WVariant unused;
    Invoke(id, WInvokeKind::PropertyPut, args, unused);
}

void F1Book::Call(WDispid id)
{
    WVariant unused;
    Invoke(id, WInvokeKind::Method, {}, unused);
}

WLong F1Book::GetRowCount()
{
    return GetCount(SheetDispid::RowCount);
}

void F1Book::SetRowCount(WLong count)
{
    Put(SheetDispid::RowCount, {count});
}

WLong F1Book::GetColumnCount()
{
    return GetCount(SheetDispid::ColumnCount);
}

void F1Book::SetColumnCount(WLong count)
{
    Put(SheetDispid::ColumnCount, {count});
}

double F1Book::GetCellValue(WLong row, WLong col)
{
    WVariant result;
    if (!Invoke(SheetDispid::CellValue, WInvokeKind::PropertyGet, {row, col}, result))
        return 0.0;
    return result.AsNumber().value_or(0.0);
}

void F1Book::SetCellValue(WLong row, WLong col, double value)
{
    Put(SheetDispid::CellValue, {row, col, value});
}

void F1Book::SetDisplayFormat(const WBString& format)
{
    Put(SheetDispid::DisplayFormat, {format});
}

void F1Book::GeneralFormatCommand()
{
    Call(SheetDispid::GeneralFormatCommand);
}

void F1Book::ScientificFormatCommand()
{
    Call(SheetDispid::ScientificFormatCommand);
}
