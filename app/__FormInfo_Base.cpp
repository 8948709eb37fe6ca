/*
 * Runs a modal dialog whose controls are linked directly to the fields of an exchange record. The
 * constructor only describes the controls and their event tables to the frame; the controls come
 * into being when Open loads the window and FormCreate runs. Open has to set activeRecord first,
 * because the links made during creation point into that record. FormDestroy takes the controls
 * down again, so the same object can be opened later on another record.
 */
#include "app/__FormInfo_Base.hpp"

#include "app/FormInfo.hpp"
#include "platform/core/WRange.hpp"
#include "platform/ui/controls/WCheckBox.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WGroupBox.hpp"
#include "platform/ui/controls/WLabel.hpp"
#include "platform/ui/controls/WOptionButton.hpp"
#include "platform/ui/controls/WPictureBox.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/controls/WUpDown.hpp"
#include "platform/ui/windows/WFont.hpp"

namespace {

constexpr WInt FormIconId = 102;
constexpr WInt PictureIconId = 100;
constexpr WLong LargestSize = 9999;

// The form itself handles no event, so its table consists of just the NullEvent row that closes
// every table here.
const WEventTableEntry formTable[] = {
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry okTable[] = {
    {ClickEvent, WHandler(&FormInfo::OKClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry cancelTable[] = {
    {ClickEvent, WHandler(&FormInfo::CancelClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry rowsTable[] = {
    {ChangeEvent, WHandler(&FormInfo::RowsChange), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry columnsTable[] = {
    {ChangeEvent, WHandler(&FormInfo::ColumnsChange), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
// The spinners are bound to AfterProcessingEvent and the size boxes to ChangeEvent, so each size
// has two handlers, one per control.
const WEventTableEntry rowsSpinTable[] = {
    {AfterProcessingEvent, WHandler(&FormInfo::RowsSpinAfterProcessing), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry columnsSpinTable[] = {
    {AfterProcessingEvent, WHandler(&FormInfo::ColumnsSpinAfterProcessing), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry squareTable[] = {
    {ClickEvent, WHandler(&FormInfo::SquareClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

} // namespace

__FormInfo_Base::__FormInfo_Base() : activeRecord(nullptr), frame(*this, FormFrame::FormTable<__FormInfo_Base>())
{
    frame.SetMembers({
        {cb_OK, {.id = 101, .name = "cb_OK", .state = false, .isDefault = true}},
        {cb_Cancel, {.id = 102, .name = "cb_Cancel", .state = false, .isCancel = true}},
        {label_1, {.id = 103, .name = "label_1"}},
        {textb_1, {.id = 104, .name = "textb_1", .toolTip = "Type a name for the new Matrix created."}},
        {groupb_1, {.id = 105, .name = "groupb_1"}},
        {label_2, {.id = 106, .name = "label_2"}},
        {label_3, {.id = 107, .name = "label_3"}},
        {textb_2, {.id = 108, .name = "textb_2"}},
        {label_4, {.id = 109, .name = "label_4"}},
        {textb_3, {.id = 110, .name = "textb_3"}},
        {updown_1, {.id = 111, .name = "updown_1", .toolTip = "Changes the number of rows in the matrix."}},
        {updown_2, {.id = 112, .name = "updown_2", .toolTip = "Changes the number of columns in the matrix."}},
        {pictb_1, {.id = 113, .name = "pictb_1", .icon = PictureIconId}},
        {groupb_2, {.id = 114, .name = "groupb_2"}},
        {optb_1, {.id = 115, .name = "optb_1", .toolTip = "Creates a matrix of zeros (Default)"}},
        {optb_2, {.id = 116, .name = "optb_2", .toolTip = "Creates an identity matrix."}},
        {optb_3, {.id = 117, .name = "optb_3", .toolTip = "Creates a matrix with random elements."}},
        {textb_4,
         {.id = 118, .name = "textb_4", .font = "14.MS Sans Serif", .toolTip = "Matrix index in the list box"}},
        {checkbox_1,
         {.id = 119,
          .name = "checkbox_1",
          .checked = true,
          .toolTip = "If cheched sets the # of rows equal to the # of columns."}},
        {label_5, {.id = 120, .name = "label_5"}},
        {textb_5, {.id = 121, .name = "textb_5"}},
    });
    // The option buttons and the name, index and comment boxes have no table here; LinkData ties
    // them to the record instead.
    frame.SetBindings({
        {*this, formTable},
        {cb_OK, okTable},
        {cb_Cancel, cancelTable},
        {textb_2, rowsTable},
        {textb_3, columnsTable},
        {updown_1, rowsSpinTable},
        {updown_2, columnsSpinTable},
        {checkbox_1, squareTable},
    });
}

// The window has to go while frame and embeddedRecord still exist, and members are destroyed only
// after this body has run.
__FormInfo_Base::~__FormInfo_Base()
{
    WDialog::Destroy();
}

// Sizes and index are text because text boxes are linked to them. The type 0 lies outside the
// kinds 1 to 3 that LinkData gives the option buttons.
void __FormInfo_Base::SetFDXDefaults(FormInfoFDXStruct* record)
{
    record->name = "";
    record->rows = "1";
    record->columns = "1";
    record->type = 0;
    record->index = "0";
    record->comment = "";
}

// The record is used in place, so it must stay valid until the call returns. A null record selects
// embeddedRecord, which is reset on each such call, so nothing typed in an earlier run carries
// over.
WBool __FormInfo_Base::Open(WWindow* parent, FormInfoFDXStruct* record)
{
    // A dialog that runs already keeps its record.
    if (HasWindow())
        return false;
    if (!record) {
        record = &embeddedRecord;
        SetFDXDefaults(record);
    }
    // Must precede LoadWindow: LinkData, run during creation, dereferences activeRecord without a
    // check.
    activeRecord = record;
    const WBool ran = LoadWindow(parent, WResourceID("ID_FormInfo"));
    // No window is left after the run, nor when none could be made: the record is not kept.
    activeRecord = nullptr;
    return ran;
}

// The order matters: the controls must exist before LinkData, and the links before the transfer
// that fills the controls from the record. Events are connected only after the first values and
// spinner positions are set, so the form's handlers do not see those as changes. ownSetUp then
// runs with the handlers already connected.
WBool __FormInfo_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    frame.CreateMembers();
    frame.SetIcon(FormIconId);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("FormInfo");
    frame.BindControls();
    LinkData();
    TransferDataToControls();
    frame.ApplySettings();
    LinkSpinners();
    BindEvents(true);
    SetTabOrder();
    const WBool result = frame.SetUp(ownSetUp, event);
    Show(true);
    return result;
}

// The record's fields bound to the controls that show them; the kinds to the option buttons.
void __FormInfo_Base::LinkData()
{
    const std::pair<WTextBox*, WString*> texts[] = {
        {textb_1, &activeRecord->name},  {textb_2, &activeRecord->rows},    {textb_3, &activeRecord->columns},
        {textb_4, &activeRecord->index}, {textb_5, &activeRecord->comment},
    };
    for (const auto& [box, field] : texts)
        if (box)
            box->SetDataLink(field);
    WInt kind = 1;
    for (WOptionButton* option : {optb_1, optb_2, optb_3}) {
        if (option)
            option->BindData(&activeRecord->type, kind);
        // Counts on even when a button is missing, so the kinds stay fixed: without optb_2, optb_3
        // still stands for 3.
        ++kind;
    }
}

// Each spinner steps its size box from 1 to the largest size, starting at 1.
void __FormInfo_Base::LinkSpinners()
{
    // The same two boxes that LinkData ties to the record's rows and columns.
    const std::pair<WUpDown*, WTextBox*> spinners[] = {{updown_1, textb_2}, {updown_2, textb_3}};
    for (const auto& [spinner, box] : spinners) {
        if (!spinner)
            continue;
        spinner->SetBuddy(box);
        spinner->SetRange(WRange(1, LargestSize));
        spinner->SetPosition(1);
    }
}

void __FormInfo_Base::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

void __FormInfo_Base::SetTabOrder()
{
    frame.SetTabOrder();
}

WBool __FormInfo_Base::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool __FormInfo_Base::FormDestroy(WObject*, WEventData*)
{
    // Handlers are disconnected while the controls still exist; DeleteMembers then ends the
    // controls.
    BindEvents(false);
    frame.DeleteMembers();
    activeRecord = nullptr;
    return false;
}
