/*
 * Builds the wizard's design-time form: a tab control holding seven page forms, and five buttons.
 * The constructor tells frame which controls and click tables there are, Open loads the template,
 * and FormCreate creates and binds the controls, fills the tabs and then hands over to ownSetUp,
 * which is HelpWizard::FormSetUp. FormDestroy disconnects the events and has frame delete the
 * controls.
 */
#include "help/__HelpWizard_Base.hpp"

#include "help/HelpWizard.hpp"

namespace {

// The handlers are members of the derived class, so the form bound to these tables must be a
// HelpWizard.
const WEventTableEntry finishButtonTable[] = {
    {ClickEvent, WHandler(&HelpWizard::FinishClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry cancelButtonTable[] = {
    {ClickEvent, WHandler(&HelpWizard::CancelClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

constexpr WInt formIcon = 110;
constexpr WInt tabWidth = 96;

} // namespace

__HelpWizard_Base::__HelpWizard_Base() : frame(*this, FormFrame::FormTable<__HelpWizard_Base>())
{
    frame.SetMembers({
        {tabctrl_wizard_pages, {.id = 101, .name = "tabctrl_wizard_pages"}},
        {cb_Back, {.id = 102, .name = "cb_Back", .state = false}},
        {cb_Next, {.id = 103, .name = "cb_Next", .state = false}},
        {cb_Finish, {.id = 104, .name = "cb_Finish", .state = false}},
        {cb_Help, {.id = 105, .name = "cb_Help", .state = false}},
        {cb_Cancel, {.id = 106, .name = "cb_Cancel", .state = false}},
    });
    frame.SetBindings({
        {cb_Finish, finishButtonTable},
        {cb_Cancel, cancelButtonTable},
    });
}

__HelpWizard_Base::~__HelpWizard_Base()
{
    // Runs while frame still exists, since members are destroyed after this body.
    WDialog::Destroy();
}

WBool __HelpWizard_Base::Open(WWindow* parent)
{
    return LoadWindow(parent, WResourceID("ID_HelpWizard"));
}

WBool __HelpWizard_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    frame.CreateMembers();
    frame.SetIcon(formIcon);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("HelpWizard");
    frame.BindControls();
    if (tabctrl_wizard_pages)
        tabctrl_wizard_pages->SetItemSize(tabWidth, 0);
    frame.ApplySettings();
    BindEvents(true);
    if (tabctrl_wizard_pages) {
        CreatePages();
        AttachPages();
    }
    SetTabOrder();
    // Comes last because FormSetUp moves the pages from the tabs into the sheet, so they must be
    // attached by now.
    return frame.SetUp(ownSetUp, event);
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
    // The position here is the tab index and, as RunWizard walks the tabs upwards, the page's
    // place in the wizard: tabForm5, at index 4, becomes the fifth page.
    WWindow* const pages[] = {tabForm1, tabForm2, tabForm3, tabForm4, tabForm5, tabForm6, tabForm7};
    for (WInt tab = 0; tab < 7; ++tab)
        tabctrl_wizard_pages->SetTabWindow(tab, pages[tab], true, true, true);
}

// The pages go with the tab control, which owns them.
void __HelpWizard_Base::ForgetPages()
{
    tabForm1 = nullptr;
    tabForm2 = nullptr;
    tabForm3 = nullptr;
    tabForm4 = nullptr;
    tabForm5 = nullptr;
    tabForm6 = nullptr;
    tabForm7 = nullptr;
}

void __HelpWizard_Base::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

WBool __HelpWizard_Base::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool __HelpWizard_Base::FormDestroy(WObject*, WEventData*)
{
    // Events are disconnected while the controls still exist; DeleteMembers must come after that.
    BindEvents(false);
    ForgetPages();
    frame.DeleteMembers();
    return false;
}

void __HelpWizard_Base::SetTabOrder()
{
    frame.SetTabOrder();
}
