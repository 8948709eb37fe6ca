#include "help/__HelpWizard_Base.hpp"

#include "help/HelpWizard.hpp"

namespace {

const WEventTableEntry formTable[] = {
    {CreateEvent, WHandler(&__HelpWizard_Base::FormCreate), nullptr, 0},
    {CloseEvent, WHandler(&__HelpWizard_Base::FormClose), nullptr, 0},
    {DestroyEvent, WHandler(&__HelpWizard_Base::FormDestroy), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry finishButtonTable[] = {
    {ClickEvent, WHandler(&HelpWizard::FinishClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry cancelButtonTable[] = {
    {ClickEvent, WHandler(&HelpWizard::CancelClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

constexpr WInt formIcon = 110;

} // namespace

__HelpWizard_Base::__HelpWizard_Base()
{
    AddEventTable(formTable, this);
}

__HelpWizard_Base::~__HelpWizard_Base()
{
    WDialog::Destroy();
    RemoveEventTable(formTable, this);
}

WBool __HelpWizard_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_HelpWizard"));
}

WBool __HelpWizard_Base::FormCreate(WObject* source, WEventData* event)
{
    Center();
    tabctrl_wizard_pages = new WTabControl();
    cb_Back = new WCommandButton();
    cb_Next = new WCommandButton();
    cb_Finish = new WCommandButton();
    cb_Help = new WCommandButton();
    cb_Cancel = new WCommandButton();
    SetIcon(false, WResourceID(formIcon)); // the class icon is the main window's
    SetFont(WFont("8.MS Sans Serif"));
    SetName("HelpWizard");
    tabctrl_wizard_pages->LoadWindow(this, 101);
    cb_Back->LoadWindow(this, 102);
    cb_Next->LoadWindow(this, 103);
    cb_Finish->LoadWindow(this, 104);
    cb_Help->LoadWindow(this, 105);
    cb_Cancel->LoadWindow(this, 106);
    tabctrl_wizard_pages->SetItemSize(96, 0);
    tabctrl_wizard_pages->SetName("tabctrl_wizard_pages");
    cb_Back->SetState(false);
    cb_Back->SetName("cb_Back");
    cb_Next->SetState(false);
    cb_Next->SetName("cb_Next");
    cb_Finish->SetState(false);
    cb_Finish->SetName("cb_Finish");
    cb_Help->SetState(false);
    cb_Help->SetName("cb_Help");
    cb_Cancel->SetState(false);
    cb_Cancel->SetName("cb_Cancel");
    BindEvents(true);
    CreatePages();
    AttachPages();
    SetTabOrder();
    return static_cast<HelpWizard*>(this)->FormSetUp(source, event);
}

void __HelpWizard_Base::CreatePages()
{
    CreatePage(tabForm1, 0, "Intro");
    CreatePage(tabForm2, 1, "NewMtx");
    CreatePage(tabForm3, 2, "MtxDrag");
    CreatePage(tabForm4, 3, "OpsDrag");
    CreatePage(tabForm5, 4, "Eval");
    CreatePage(tabForm6, 5, "Properties");
    CreatePage(tabForm7, 6, "Erase");
}

void __HelpWizard_Base::AttachPages()
{
    WWindow* const pages[] = {tabForm1, tabForm2, tabForm3, tabForm4, tabForm5, tabForm6, tabForm7};
    for (WInt tab = 0; tab < 7; ++tab)
        tabctrl_wizard_pages->SetTabWindow(tab, pages[tab], true, true, true);
}

void __HelpWizard_Base::BindEvents(WBool connect)
{
    if (connect) {
        cb_Finish->AddEventTable(finishButtonTable, this);
        cb_Cancel->AddEventTable(cancelButtonTable, this);
    } else {
        cb_Finish->RemoveEventTable(finishButtonTable, this);
        cb_Cancel->RemoveEventTable(cancelButtonTable, this);
    }
}

// The wizard's form is never the main window, so closing it never ends the program.
WBool __HelpWizard_Base::FormClose(WObject*, WEventData*)
{
    Destroy();
    return true;
}

WBool __HelpWizard_Base::FormDestroy(WObject*, WEventData*)
{
    BindEvents(false);
    tabForm1 = nullptr;
    tabForm2 = nullptr;
    tabForm3 = nullptr;
    tabForm4 = nullptr;
    tabForm5 = nullptr;
    tabForm6 = nullptr;
    tabForm7 = nullptr;
    delete tabctrl_wizard_pages;
    tabctrl_wizard_pages = nullptr;
    delete cb_Back;
    cb_Back = nullptr;
    delete cb_Next;
    cb_Next = nullptr;
    delete cb_Finish;
    cb_Finish = nullptr;
    delete cb_Help;
    cb_Help = nullptr;
    delete cb_Cancel;
    cb_Cancel = nullptr;
    return false;
}

void __HelpWizard_Base::SetTabOrder()
{
    WWindow* const controls[] = {tabctrl_wizard_pages, cb_Back, cb_Next, cb_Finish, cb_Help, cb_Cancel};
    WWindow::SetTabOrder(6, controls);
}
