/*
 * Handles the events of the dialog that asks for a new matrix. Typing in a size box and using its
 * spinner both end in CopySizeWhenSquare, while SquareClick evens out the sizes when the box is
 * checked. OKClick moves the controls' contents into the record before it ends the dialog with 1;
 * CancelClick ends it with 0 and transfers nothing.
 */
#include "app/FormInfo.hpp"

#include "platform/ui/controls/WCheckBox.hpp"
#include "platform/ui/controls/WTextBox.hpp"

const WEventHandler __FormInfo_Base::ownSetUp = WHandler(&FormInfo::FormSetUp);

WBool FormInfo::FormSetUp(WObject*, WEventData*)
{
    // Again, because setting the spinners' positions wrote into the size boxes.
    TransferDataToControls();
    if (textb_1)
        textb_1->SetFocus();
    return false;
}

WBool FormInfo::OKClick(WObject*, WEventData*)
{
    TransferControlsToData();
    EndDialog(1);
    return false;
}

WBool FormInfo::CancelClick(WObject*, WEventData*)
{
    EndDialog(0);
    return false;
}

WBool FormInfo::RowsChange(WObject*, WEventData*)
{
    CopySizeWhenSquare(textb_2, textb_3);
    return false;
}

WBool FormInfo::ColumnsChange(WObject*, WEventData*)
{
    CopySizeWhenSquare(textb_3, textb_2);
    return false;
}

WBool FormInfo::RowsSpinAfterProcessing(WObject* source, WEventData* event)
{
    return RowsChange(source, event);
}

WBool FormInfo::ColumnsSpinAfterProcessing(WObject* source, WEventData* event)
{
    return ColumnsChange(source, event);
}

void FormInfo::CopySizeWhenSquare(WTextBox* from, WTextBox* to)
{
    if (!checkbox_1->GetChecked())
        return;
    const WString fromText = from->GetText();
    // Writing only a differing text stops the echo: if SetText raises the other box's change
    // event, that handler finds equal texts and writes nothing.
    if (fromText != to->GetText())
        to->SetText(fromText);
}

WBool FormInfo::SquareClick(WObject*, WEventData*)
{
    if (!checkbox_1->GetChecked())
        return false;
    WString rows = textb_2->GetText();
    WString columns = textb_3->GetText();
    // Compared as unsigned 32-bit numbers: a negative size counts as a very large one.
    const WULong rowsValue = static_cast<WULong>(rows.ConvertToLong());
    const WULong columnsValue = static_cast<WULong>(columns.ConvertToLong());
    // The larger size wins, so 3 by 5 becomes 5 by 5.
    if (rowsValue > columnsValue)
        columns = rows;
    else if (columnsValue > rowsValue)
        rows = columns;
    textb_2->SetText(rows);
    textb_3->SetText(columns);
    return false;
}
