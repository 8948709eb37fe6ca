/*
 * Moves the page forms from the design-time tab control into a property sheet and turns what the
 * user does there into the form's result. FormSetUp calls RunWizard, which pairs each form with a
 * sheet page; PageCreate then places the form when that page is created. Sheet buttons pass
 * through ClickOn to the form's own buttons, so FinishClick and CancelClick give the result that
 * FormSetUp reads back after the sheet has closed.
 */
#include "help/HelpWizard.hpp"

#include "platform/core/events/WPropertySheetEventData.hpp"
#include "platform/ui/wizard/WPropertySheetItem.hpp"

const WEventHandler __HelpWizard_Base::ownSetUp = WHandler(&HelpWizard::FormSetUp);

namespace {

const WEventTableEntry sheetTable[] = {
    {BackEvent, WHandler(&HelpWizard::SheetBack), nullptr, 0},
    {FinishEvent, WHandler(&HelpWizard::SheetFinish), nullptr, 0},
    {NextEvent, WHandler(&HelpWizard::SheetNext), nullptr, 0},
    {HelpEvent, WHandler(&HelpWizard::SheetHelp), nullptr, 0},
    {CancelEvent, WHandler(&HelpWizard::SheetCancel), nullptr, 0},
    {PageSelectEvent, WHandler(&HelpWizard::SheetPageChange), nullptr, 0},
    {PageUnselectEvent, WHandler(&HelpWizard::SheetPageChange), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

const WEventTableEntry pageTable[] = {
    {CreateEvent, WHandler(&HelpWizard::PageCreate), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

constexpr const char* blankPageTemplate = "ID_WCM_WIZARD_BLANK_PAGE";

// An event without property-sheet data gives -1, the value currentPage starts with.
WInt PageIndexOf(WEventData* event)
{
    auto* sheetEvent = dynamic_cast<WPropertySheetEventData*>(event);
    return sheetEvent ? sheetEvent->pageIndex : -1;
}

} // namespace

HelpWizard::HelpWizard() = default;

HelpWizard::~HelpWizard() = default;

WBool HelpWizard::FormSetUp(WObject*, WEventData*)
{
    cb_Help->SetEnabled(false);
    RunWizard();
    EndDialog(GetResult());
    return false;
}

void HelpWizard::RunWizard()
{
    const WInt count = tabctrl_wizard_pages->GetTabCount();
    // Visibility decides this, so FormSetUp's disabling of cb_Help does not.
    const WBool hasHelp = cb_Help->GetVisible();
    const WString caption = GetText();
    pageInfos = new WPropertySheetInfo[count];
    for (WInt tab = 0; tab < count; ++tab) {
        WWindow* const page = tabctrl_wizard_pages->GetTabWindow(tab);
        // Empties the tab so that the tab control no longer holds a form that RunWizard deletes
        // itself.
        tabctrl_wizard_pages->SetTabWindow(tab, nullptr, true, true, false);
        WPropertySheetInfo& info = pageInfos[tab];
        info.title = PageTitle(page, tab, caption);
        info.hasHelp = PageHasHelp(page, tab);
        info.pageTemplate = new WResourceID(blankPageTemplate);
        info.sheetOwnsTemplate = true;
        auto* const item = new WPropertySheetItem(nullptr, 0);
        info.page = item;
        info.sheetOwnsPage = true;
        // The user data takes the form to PageCreate and later to the clean-up loop.
        item->SetUserData(page);
        item->AddEventTable(pageTable, this);
    }
    sheet = new WWizard(hasHelp, nullptr, WString(), false, 0, pageInfos, count, true);
    sheet->AddEventTable(sheetTable, this);
    sheet->Create(GetParentWindow());
    // The sheet owns the items, so the forms are fetched from them and deleted before the sheet
    // goes. From then on the base's tabForm pointers must not be used.
    for (WInt tab = 0; tab < count; ++tab) {
        WPropertySheetItem* const item = pageInfos[tab].page;
        auto* const page = static_cast<WWindow*>(item->GetUserData());
        item->SetUserData(nullptr);
        delete page;
    }
    delete sheet;
    sheet = nullptr;
    delete[] pageInfos;
    pageInfos = nullptr;
}

WBool HelpWizard::PageHasHelp(WWindow*, WInt)
{
    return false;
}

WString HelpWizard::PageTitle(WWindow*, WInt, const WString& defaultTitle)
{
    return defaultTitle;
}

void HelpWizard::PageActivated() {}

WBool HelpWizard::CanLeavePage()
{
    return true;
}

WBool HelpWizard::FinishClick(WObject*, WEventData*)
{
    EndDialog(1);
    return false;
}

WBool HelpWizard::CancelClick(WObject*, WEventData*)
{
    EndDialog(0);
    return false;
}

WBool HelpWizard::PageCreate(WObject* source, WEventData*)
{
    auto* const item = static_cast<WPropertySheetItem*>(source);
    // Cast back to WWindow*, the type RunWizard stored, before asking for a WForm; null or another
    // kind of window is left alone.
    auto* const page = dynamic_cast<WForm*>(static_cast<WWindow*>(item->GetUserData()));
    if (!page)
        return false;
    page->SetParent(item);
    page->Move(0, 0, true);
    page->Show(true);
    return false;
}

// The sheet's event data goes along as it is, with ClickEvent as the event code.
WBool HelpWizard::ClickOn(WCommandButton* button, WEventData* event)
{
    return button->ProcessEvent(ClickEvent, event);
}

WBool HelpWizard::SheetBack(WObject*, WEventData* event)
{
    ClickOn(cb_Back, event);
    return true;
}

WBool HelpWizard::SheetNext(WObject*, WEventData* event)
{
    currentPage = PageIndexOf(event);
    ClickOn(cb_Next, event);
    return true;
}

WBool HelpWizard::SheetFinish(WObject*, WEventData* event)
{
    ClickOn(cb_Finish, event);
    return true;
}

WBool HelpWizard::SheetHelp(WObject*, WEventData* event)
{
    ClickOn(cb_Help, event);
    return true;
}

// Returns the click's own result, where the other button handlers return a fixed true.
WBool HelpWizard::SheetCancel(WObject*, WEventData* event)
{
    return ClickOn(cb_Cancel, event);
}

// Selecting a page records its index, then calls PageActivated; unselecting asks CanLeavePage, and
// a refusal sets result to 1 and returns true.
WBool HelpWizard::SheetPageChange(WObject*, WEventData* event)
{
    if (event->event == PageSelectEvent) {
        currentPage = PageIndexOf(event);
        PageActivated();
        return false;
    }
    if (CanLeavePage())
        return false;
    if (auto* sheetEvent = dynamic_cast<WPropertySheetEventData*>(event))
        sheetEvent->result = 1;
    return true;
}
