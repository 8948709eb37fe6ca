/*
 * Forwards sheet properties and commands to the control by dispatch id, with reads going through
 * GetCount, writes through Put and commands through Call.
 */
#include "app/F1Book.hpp"

WLong F1Book::GetCount(WDispid id)
{
    WVariant result;
    // A failed call gives 0, as does a value without a long form, so 0 need not mean an empty
    // sheet.
    if (!Invoke(id, WInvokeKind::PropertyGet, {}, result))
        return 0;
    return result.AsI4().value_or(0);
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
