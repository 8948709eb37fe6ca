#include "app/FormVal.hpp"

#include "engine/MatrixStorageError.hpp"
#include "platform/ui/forms/WMessageBox.hpp"

#include <limits>
#include <string>

const WEventHandler __FormVal_Base::ownSetUp = WHandler(&FormVal::FormSetUp);

FormVal::~FormVal() = default;

WBool FormVal::Edit(WWindow* parent, WString& name, Korvane& matrix, WString& comment)
{
    this->matrix = matrix;
    this->name = name;
    this->comment = comment;
    handedIn = &matrix;
    Open(parent);
    handedIn = nullptr;
    matrix = this->matrix;
    name = this->name;
    comment = this->comment;
    return GetResult() != 0;
}

// Visits the matrix's elements in storage order, columns outer, rows inner: each visit reaches
// its own element and cell only, so no order shows in the result, and this one walks the matrix
// and the sheet's cells through memory once. The counters are wider than the counts so that a
// count of 2^32 - 1 still ends the loop, and a matrix without rows is not walked column by
// column for nothing.
template <typename Visit>
void FormVal::ForEachElement(Visit visit)
{
    if (matrix.Rows() == 0)
        return;
    for (std::uint64_t j = 1; j <= matrix.Cols(); ++j)
        for (std::uint64_t i = 1; i <= matrix.Rows(); ++i)
            visit(static_cast<WUInt>(i), static_cast<WUInt>(j));
}

WBool FormVal::FormSetUp(WObject*, WEventData*)
{
    if (!SheetTakesMatrixSize()) {
        Tell(SheetCannotHold(matrix.Rows(), matrix.Cols()));
        EndDialog(0);
        return false;
    }
    ForEachElement([&](WUInt i, WUInt j) { F1Book_1->SetCellValue(i, j, matrix.Value(i, j)); });
    textb_1->SetText(name);
    textb_2->SetText(comment);
    return false;
}

// The sheet's counts := the matrix's; false when the sheet could not take them (its storage
// cannot be had), so that the viewer never shows part of a matrix as if it were the whole. A sheet
// that was never created takes nothing, and the form opens without it.
WBool FormVal::SheetTakesMatrixSize()
{
    F1Book_1->SetRowCount(static_cast<WLong>(matrix.Rows()));
    F1Book_1->SetColumnCount(static_cast<WLong>(matrix.Cols()));
    if (!F1Book_1->HasWindow())
        return true;
    return SameCount(F1Book_1->GetRowCount(), matrix.Rows()) && SameCount(F1Book_1->GetColumnCount(), matrix.Cols());
}

WBool FormVal::SameCount(WLong sheetCount, WUInt matrixCount)
{
    return sheetCount >= 0 && static_cast<WUInt>(sheetCount) == matrixCount;
}

WString FormVal::SheetCannotHold(WUInt rows, WUInt cols)
{
    if (rows > WUInt(std::numeric_limits<WLong>::max()) || cols > WUInt(std::numeric_limits<WLong>::max()))
        return WString("A ") + std::to_string(rows) + " x " + std::to_string(cols) +
               " matrix has more rows or columns than the viewer can show.";
    return MatrixStorageError::OutOfMemory(rows, cols).what();
}

void FormVal::Tell(const WString& text)
{
    WMessageBox::Message(this, text, "Matrix Viewer/Editor", WMessageBox::IconStop);
}

// The matrix takes the sheet's size and numbers. A sheet that was never created has no counts
// to give, and the matrix then stays as it came rather than being emptied.
WBool FormVal::ReadMatrixFromSheet()
{
    if (!F1Book_1->HasWindow())
        return true;
    WLong c = F1Book_1->GetColumnCount();
    WLong r = F1Book_1->GetRowCount();
    try {
        RebuildFromSheet(r, c);
    } catch (const MatrixStorageError& error) {
        Tell(error.what());
        return false;
    }
    return true;
}

// The caller's matrix takes this one's value when Edit returns. Meanwhile it lets go of the block
// that the two share, so that a resize to the same size refills that block instead of taking a
// second one, and it shares the result, or the block as it was when the resize fails, before
// anything else can run.
void FormVal::RebuildFromSheet(WLong rows, WLong cols)
{
    struct ShareAgain {
        Korvane* caller;
        const Korvane& matrix;
        ~ShareAgain()
        {
            if (caller)
                *caller = matrix;
        }
    };
    if (handedIn)
        *handedIn = Korvane();
    const ShareAgain shareAgain{handedIn, matrix};
    matrix.SetSize(rows, cols);
    ForEachElement([&](WUInt i, WUInt j) { matrix.At(i, j) = F1Book_1->GetCellValue(i, j); });
}

WBool FormVal::OKClick(WObject*, WEventData*)
{
    if (!ReadMatrixFromSheet())
        return false;
    comment = textb_2->GetText();
    name = textb_1->GetText();
    EndDialog(1);
    return false;
}

WBool FormVal::CancelClick(WObject*, WEventData*)
{
    EndDialog(0);
    return false;
}

WBool FormVal::MenuGeneralClick(WObject*, WEventData*)
{
    F1Book_1->GeneralFormatCommand();
    return false;
}

WBool FormVal::MenuFixed2Click(WObject*, WEventData*)
{
    F1Book_1->SetDisplayFormat(WBString("0.00"));
    return false;
}

WBool FormVal::MenuScientificClick(WObject*, WEventData*)
{
    F1Book_1->ScientificFormatCommand();
    return false;
}

WBool FormVal::MenuFixed4Click(WObject*, WEventData*)
{
    F1Book_1->SetDisplayFormat(WBString("0.0000"));
    return false;
}
