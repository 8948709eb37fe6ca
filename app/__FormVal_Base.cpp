#include "app/__FormVal_Base.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "app/FormVal.hpp"
#include "platform/ui/WApplication.hpp"
#include "platform/ui/WFont.hpp"

const WEventTableEntry __FormVal_Base::_formTable[] = {
    {CreateEvent, WHandler(&__FormVal_Base::FormCreate), nullptr, 0},
    {CloseEvent, WHandler(&__FormVal_Base::FormClose), nullptr, 0},
    {DestroyEvent, WHandler(&__FormVal_Base::FormDestroy), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry __FormVal_Base::_ownTable[] = {
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry __FormVal_Base::_cb_OKTable[] = {
    {ClickEvent, WHandler(&FormVal::OKClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry __FormVal_Base::_cb_CancelTable[] = {
    {ClickEvent, WHandler(&FormVal::CancelClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

__FormVal_Base::__FormVal_Base()
    : menu_1(nullptr), formatMenu(nullptr), itemGeneral(nullptr), itemFixed2(nullptr), itemScientific(nullptr),
      itemFixed4(nullptr), F1Book_1(nullptr), cb_OK(nullptr), cb_Cancel(nullptr), textb_1(nullptr), label_1(nullptr),
      label_2(nullptr), textb_2(nullptr)
{
    AddEventTable(_formTable, this);
}

__FormVal_Base::~__FormVal_Base()
{
    WDialog::Destroy();
    RemoveEventTable(_formTable, this);
}

WBool __FormVal_Base::Open(WWindow* parent)
{
    return WDialog::LoadWindow(parent, "ID_FormVal");
}

WBool __FormVal_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    Initialize();

    F1Book_1 = new F1Book;
    cb_OK = new WCommandButton;
    cb_Cancel = new WCommandButton;
    textb_1 = new WTextBox;
    label_1 = new WLabel;
    label_2 = new WLabel;
    textb_2 = new WTextBox;

    SetDesignMode(false);
    SetIcon(false, 108);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("FormVal");
    CreateMenu();

    F1Book_1->CreateFromResource(this, "ID_FormVal::F1Book_1");

    cb_OK->LoadWindow(this, 103);
    cb_Cancel->LoadWindow(this, 104);
    textb_1->LoadWindow(this, 105);
    label_1->LoadWindow(this, 106);
    label_2->LoadWindow(this, 107);
    textb_2->LoadWindow(this, 108);

    if (formatMenu)
        formatMenu->SetMergeGroup(1);
    ApplyControlSettings();
    BindEvents(true);
    AddNamedObject("FormVal::F1Book_1", F1Book_1);
    SetTabOrder();
    WBool result = static_cast<FormVal*>(this)->FormSetUp(this, event);
    Show(true);
    return result;
}

// The menu bar with its accelerator table; each Format item connected to its handler.
void __FormVal_Base::CreateMenu()
{
    menu_1 = new WMenu;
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
    item = menu_1->FindItem(commandId, true);
    if (item)
        item->AddEventHandler(ClickEvent, this, handler);
}

void __FormVal_Base::ApplyControlSettings()
{
    F1Book_1->SetResizeFactors(0, 0, 100, 100);
    F1Book_1->SetGroup(true);
    F1Book_1->SetTabStop(true);

    cb_OK->SetDefault(true);
    cb_OK->SetState(false);
    cb_OK->SetResizeFactors(0, 100, 0, 0);
    cb_OK->SetName("cb_OK");

    cb_Cancel->SetState(false);
    cb_Cancel->SetResizeFactors(0, 100, 0, 0);
    cb_Cancel->SetCancel(true);
    cb_Cancel->SetName("cb_Cancel");

    textb_1->SetResizeFactors(0, 100, 30, 0);
    textb_1->SetName("textb_1");
    label_1->SetResizeFactors(0, 100, 0, 0);
    label_1->SetName("label_1");
    label_2->SetResizeFactors(30, 100, 0, 0);
    label_2->SetName("label_2");
    textb_2->SetResizeFactors(30, 100, 70, 0);
    textb_2->SetName("textb_2");
}

void __FormVal_Base::BindEvents(WBool connect)
{
    struct Binding {
        WEventGenerator* source;
        const WEventTableEntry* table;
    };
    const Binding bindings[] = {{this, _ownTable}, {cb_OK, _cb_OKTable}, {cb_Cancel, _cb_CancelTable}};
    for (const Binding& binding : bindings) {
        if (!binding.source)
            continue;
        if (connect)
            binding.source->AddEventTable(binding.table, this);
        else
            binding.source->RemoveEventTable(binding.table, this);
    }
}

WBool __FormVal_Base::FormClose(WObject*, WEventData*)
{
    if (Destroy() && static_cast<WWindow*>(this) == static_cast<WWindow*>(mainForm))
        WApplication::GetApplication()->Quit(0);
    return true;
}

WBool __FormVal_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    Shutdown();
    RemoveNamedObject("FormVal::F1Book_1", true);
    DetachMenu();

    delete menu_1;
    delete F1Book_1;
    delete cb_OK;
    delete cb_Cancel;
    delete textb_1;
    delete label_1;
    delete label_2;
    delete textb_2;

    formatMenu = nullptr;
    F1Book_1 = nullptr;
    cb_OK = cb_Cancel = nullptr;
    textb_1 = nullptr;
    label_1 = label_2 = nullptr;
    textb_2 = nullptr;
    menu_1 = nullptr;
    return false;
}

void __FormVal_Base::SetTabOrder()
{
    WWindow* const windows[] = {F1Book_1, cb_OK, cb_Cancel, textb_1, label_1, label_2, textb_2};
    WWindow::SetTabOrder(7, windows);
}
