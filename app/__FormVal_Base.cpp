/*
 * Builds, shows and takes down a dialog with a menu bar, a spreadsheet and a row of text boxes,
 * labels and buttons. The constructor only hands the frame two tables, one of member settings and
 * one of event bindings; the work is done in FormCreate, which makes the members, binds them,
 * applies the settings and connects the handlers before the window is shown. FormDestroy goes the
 * other way, starting with the handlers. The handlers in the tables belong to FormVal, the derived
 * class.
 */
#include "app/__FormVal_Base.hpp"

#include "app/FormVal.hpp"
#include "platform/ui/windows/WFont.hpp"

namespace {

constexpr WInt FormIconId = 108;

const WEventTableEntry formTable[] = {
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry okTable[] = {
    {ClickEvent, WHandler(&FormVal::OKClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry cancelTable[] = {
    {ClickEvent, WHandler(&FormVal::CancelClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

} // namespace

__FormVal_Base::__FormVal_Base() : frame(*this, FormFrame::FormTable<__FormVal_Base>())
{
    frame.SetMembers({
        {menu_1},
        {F1Book_1, {.resize = {0, 0, 100, 100}}},
        {cb_OK, {.id = 103, .name = "cb_OK", .resize = {0, 100, 0, 0}, .state = false, .isDefault = true}},
        {cb_Cancel, {.id = 104, .name = "cb_Cancel", .resize = {0, 100, 0, 0}, .state = false, .isCancel = true}},
        {textb_1, {.id = 105, .name = "textb_1", .resize = {0, 100, 30, 0}}},
        {label_1, {.id = 106, .name = "label_1", .resize = {0, 100, 0, 0}}},
        {label_2, {.id = 107, .name = "label_2", .resize = {30, 100, 0, 0}}},
        {textb_2, {.id = 108, .name = "textb_2", .resize = {30, 100, 70, 0}}},
    });
    frame.SetBindings({
        {*this, formTable},
        {cb_OK, okTable},
        {cb_Cancel, cancelTable},
    });
}

__FormVal_Base::~__FormVal_Base()
{
    // The frame and the member pointers still exist here, since they go only after the
    // destructor's body has ended.
    WDialog::Destroy();
}

WBool __FormVal_Base::Open(WWindow* parent)
{
    return WDialog::LoadWindow(parent, "ID_FormVal");
}

WBool __FormVal_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    Initialize();
    // Has to come before CreateMenu and the loading of the sheet, which both work on the members.
    frame.CreateMembers();
    SetDesignMode(false);
    frame.SetIcon(FormIconId);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("FormVal");
    CreateMenu();
    if (F1Book_1)
        F1Book_1->CreateFromResource(this, "ID_FormVal::F1Book_1");
    frame.BindControls();
    // Still null when there is no menu or its resource did not load.
    if (formatMenu)
        formatMenu->SetMergeGroup(1);
    frame.ApplySettings();
    SetUpSheet();
    BindEvents(true);
    // FormDestroy removes the object under this same name, so the two strings must stay equal.
    AddNamedObject("FormVal::F1Book_1", F1Book_1);
    SetTabOrder();
    // The result is kept until after Show, so the window appears whatever the set-up routine
    // returns.
    const WBool result = frame.SetUp(ownSetUp, event);
    Show(true);
    return result;
}

// The menu bar with its accelerator table; each Format item connected to its handler.
void __FormVal_Base::CreateMenu()
{
    if (!menu_1)
        return;
    if (menu_1->Create("ID_FormVal_menu_1")) {
        formatMenu = menu_1->GetPopup(0);
        ConnectMenuItem(itemGeneral, 1001, WHandler(&FormVal::MenuGeneralClick));
        ConnectMenuItem(itemFixed2, 1002, WHandler(&FormVal::MenuFixed2Click));
        ConnectMenuItem(itemScientific, 1003, WHandler(&FormVal::MenuScientificClick));
        ConnectMenuItem(itemFixed4, 1004, WHandler(&FormVal::MenuFixed4Click));
    }
    SetMenu(menu_1);
}

void __FormVal_Base::ConnectMenuItem(WMenuItem*& item, WInt commandId, WEventHandler handler)
{
    // The reference stores the found item in the caller's member, null included; a missing item
    // simply gets no handler.
    item = menu_1->FindItem(commandId, true);
    if (item)
        item->AddEventHandler(ClickEvent, this, handler);
}

// The menu's own pointers, which go with the menu.
void __FormVal_Base::ForgetMenuItems()
{
    // These point into the menu, so they would dangle once it is deleted.
    formatMenu = nullptr;
    itemGeneral = itemFixed2 = itemScientific = itemFixed4 = nullptr;
}

void __FormVal_Base::SetUpSheet()
{
    if (!F1Book_1)
        return;
    F1Book_1->SetGroup(true);
    F1Book_1->SetTabStop(true);
}

void __FormVal_Base::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

WBool __FormVal_Base::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool __FormVal_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Shutdown();
    RemoveNamedObject("FormVal::F1Book_1", true);
    // The menu leaves the window before DeleteMembers runs.
    DetachMenu();
    frame.DeleteMembers();
    ForgetMenuItems();
    return false;
}

void __FormVal_Base::SetTabOrder()
{
    frame.SetTabOrder();
}
