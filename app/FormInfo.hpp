#pragma once

#include "app/__FormInfo_Base.hpp"

// The matrix creator: edits the name, size, kind and comment of a new matrix in its record.
// While "square" is checked, the two size boxes are kept equal.
class FormInfo : public __FormInfo_Base {
public:
    FormInfo() = default;
    ~FormInfo() override = default;

    WBool FormSetUp(WObject* source, WEventData* event);

    WBool OKClick(WObject* source, WEventData* event);
    WBool CancelClick(WObject* source, WEventData* event);
    WBool RowsChange(WObject* source, WEventData* event);
    WBool ColumnsChange(WObject* source, WEventData* event);
    WBool RowsSpinAfterProcessing(WObject* source, WEventData* event);
    WBool ColumnsSpinAfterProcessing(WObject* source, WEventData* event);
    WBool SquareClick(WObject* source, WEventData* event);

private:
    // Square link: while "square" is checked, a size text that differs goes into the other box.
    void CopySizeWhenSquare(WTextBox* from, WTextBox* to);
};
