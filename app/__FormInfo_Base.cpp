#include "app/__FormInfo_Base.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormInfo.hpp"
#include "app/FormMain.hpp"
#include "platform/core/WRange.hpp"
#include "platform/ui/WApplication.hpp"
#include "platform/ui/WCheckBox.hpp"
#include "platform/ui/WCommandButton.hpp"
#include "platform/ui/WFont.hpp"
#include "platform/ui/WGroupBox.hpp"
#include "platform/ui/WLabel.hpp"
#include "platform/ui/WOptionButton.hpp"
#include "platform/ui/WPictureBox.hpp"
#include "platform/ui/WTextBox.hpp"
#include "platform/ui/WUpDown.hpp"

#include <new>
#include <type_traits>
#include <vector>

namespace {

constexpr WInt FirstControlId = 101;
constexpr WInt FormIconId = 102;
constexpr WInt PictureIconId = 100;

} // namespace

__FormInfo_Base::__FormInfo_Base()
    : activeRecord(nullptr)
{
    EachControl([](auto*& control) { control = nullptr; });
    AddEventTable(FormTable(), this);
}

__FormInfo_Base::~__FormInfo_Base()
{
    WDialog::Destroy();
    RemoveEventTable(FormTable(), this);
}

const WEventTableEntry* __FormInfo_Base::FormTable()
{
    static const WEventTableEntry table[] = {
        {CreateEvent, WHandler(&__FormInfo_Base::FormCreate), nullptr, 0},
        {CloseEvent, WHandler(&__FormInfo_Base::FormClose), nullptr, 0},
        {DestroyEvent, WHandler(&__FormInfo_Base::FormDestroy), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    return table;
}

template <class Action>
void __FormInfo_Base::EachControl(Action action)
{
    action(cb_OK);
    action(cb_Cancel);
    action(label_1);
    action(textb_1);
    action(groupb_1);
    action(label_2);
    action(label_3);
    action(textb_2);
    action(label_4);
    action(textb_3);
    action(updown_1);
    action(updown_2);
    action(pictb_1);
    action(groupb_2);
    action(optb_1);
    action(optb_2);
    action(optb_3);
    action(textb_4);
    action(checkbox_1);
    action(label_5);
    action(textb_5);
}

void __FormInfo_Base::SetFDXDefaults(FormInfoFDXStruct* record)
{
    record->name = "";
    record->rows = "1";
    record->columns = "1";
    record->type = 0;
    record->index = "0";
    record->comment = "";
}

WBool __FormInfo_Base::Open(WWindow* parent, FormInfoFDXStruct* record)
{
    // A dialog that runs already keeps its record.
    if (GetNative())
        return false;
    if (!record) {
        record = &embeddedRecord;
        SetFDXDefaults(record);
    }
    activeRecord = record;
    const WBool ran = LoadWindow(parent, WResourceID("ID_FormInfo"));
    // No window is left after the run, nor when none could be made: the record is not kept.
    activeRecord = nullptr;
    return ran;
}

WBool __FormInfo_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    // Without every control the dialog cannot work: it ends at once.
    if (!CreateControls()) {
        Destroy();
        return false;
    }
    SetIcon(IsMainForm(), WResourceID(FormIconId));
    SetFont(WFont("8.MS Sans Serif"));
    SetName("FormInfo");
    BindControls();
    LinkData();
    TransferDataToControls();
    SetUpControls();
    BindEvents(true);
    SetTabOrder();
    const WBool result = static_cast<FormInfo*>(this)->FormSetUp(this, event);
    Show(true);
    return result;
}

WBool __FormInfo_Base::CreateControls()
{
    WBool all = true;
    EachControl([&all](auto*& control) {
        control = new (std::nothrow) std::remove_reference_t<decltype(*control)>;
        all = all && control;
    });
    return all;
}

WBool __FormInfo_Base::IsMainForm() const
{
    return mainForm && static_cast<const WWindow*>(mainForm) == this;
}

void __FormInfo_Base::BindControls()
{
    WInt id = FirstControlId;
    EachControl([this, &id](auto* control) { control->LoadWindow(this, WResourceID(id++)); });
}

void __FormInfo_Base::LinkData()
{
    textb_1->SetDataLink(&activeRecord->name);
    textb_2->SetDataLink(&activeRecord->rows);
    textb_3->SetDataLink(&activeRecord->columns);
    optb_1->BindData(&activeRecord->type, 1);
    optb_2->BindData(&activeRecord->type, 2);
    optb_3->BindData(&activeRecord->type, 3);
    textb_4->SetDataLink(&activeRecord->index);
    textb_5->SetDataLink(&activeRecord->comment);
}

void __FormInfo_Base::SetUpControls()
{
    cb_OK->SetDefault(true);
    cb_OK->SetState(false);
    cb_OK->SetName("cb_OK");
    cb_Cancel->SetCancel(true);
    cb_Cancel->SetState(false);
    cb_Cancel->SetName("cb_Cancel");
    label_1->SetName("label_1");
    textb_1->SetToolTip("Type a name for the new Matrix created.");
    textb_1->SetName("textb_1");
    groupb_1->SetName("groupb_1");
    label_2->SetName("label_2");
    label_3->SetName("label_3");
    textb_2->SetName("textb_2");
    label_4->SetName("label_4");
    textb_3->SetName("textb_3");
    updown_1->SetToolTip("Changes the number of rows in the matrix.");
    updown_1->SetName("updown_1");
    updown_1->SetBuddy(textb_2);
    updown_1->SetRange(WRange(1, 9999));
    updown_1->SetPosition(1);
    updown_2->SetToolTip("Changes the number of columns in the matrix.");
    updown_2->SetName("updown_2");
    updown_2->SetBuddy(textb_3);
    updown_2->SetRange(WRange(1, 9999));
    updown_2->SetPosition(1);
    pictb_1->SetName("pictb_1");
    pictb_1->SetIcon(WResourceID(PictureIconId));
    groupb_2->SetName("groupb_2");
    optb_1->SetToolTip("Creates a matrix of zeros (Default)");
    optb_1->SetName("optb_1");
    optb_2->SetToolTip("Creates an identity matrix.");
    optb_2->SetName("optb_2");
    optb_3->SetToolTip("Creates a matrix with random elements.");
    optb_3->SetName("optb_3");
    textb_4->SetFont(WFont("14.MS Sans Serif"));
    textb_4->SetToolTip("Matrix index in the list box");
    textb_4->SetName("textb_4");
    checkbox_1->SetToolTip("If cheched sets the # of rows equal to the # of columns.");
    checkbox_1->SetName("checkbox_1");
    checkbox_1->SetChecked(true);
    label_5->SetName("label_5");
    textb_5->SetName("textb_5");
}

void __FormInfo_Base::BindEvents(WBool connect)
{
    static const WEventTableEntry formTable[] = {
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry okTable[] = {
        {ClickEvent, WHandler(&FormInfo::OKClick), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry cancelTable[] = {
        {ClickEvent, WHandler(&FormInfo::CancelClick), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry rowsTable[] = {
        {ChangeEvent, WHandler(&FormInfo::RowsChange), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry columnsTable[] = {
        {ChangeEvent, WHandler(&FormInfo::ColumnsChange), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry rowsSpinTable[] = {
        {AfterProcessingEvent, WHandler(&FormInfo::RowsSpinAfterProcessing), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry columnsSpinTable[] = {
        {AfterProcessingEvent, WHandler(&FormInfo::ColumnsSpinAfterProcessing), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    static const WEventTableEntry squareTable[] = {
        {ClickEvent, WHandler(&FormInfo::SquareClick), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    const std::pair<WEventGenerator*, const WEventTableEntry*> sources[] = {
        {this, formTable},
        {cb_OK, okTable},
        {cb_Cancel, cancelTable},
        {textb_2, rowsTable},
        {textb_3, columnsTable},
        {updown_1, rowsSpinTable},
        {updown_2, columnsSpinTable},
        {checkbox_1, squareTable},
    };
    for (const auto& [source, table] : sources) {
        if (!source)
            continue;
        if (connect)
            source->AddEventTable(table, this);
        else
            source->RemoveEventTable(table, this);
    }
}

void __FormInfo_Base::SetTabOrder()
{
    std::vector<WWindow*> windows;
    EachControl([&windows](auto* control) { windows.push_back(control); });
    WWindow::SetTabOrder(static_cast<WInt>(windows.size()), windows.data());
}

WBool __FormInfo_Base::FormClose(WObject*, WEventData*)
{
    if (Destroy() && IsMainForm())
        WApplication::GetApplication()->Quit(0);
    return true;
}

WBool __FormInfo_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    DeleteControls();
    activeRecord = nullptr;
    return false;
}

void __FormInfo_Base::DeleteControls()
{
    EachControl([](auto*& control) {
        delete control;
        control = nullptr;
    });
}
