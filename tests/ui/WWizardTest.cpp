/*
 * Runs a three-page wizard through scripted button presses and compares the events it sends with
 * an expected log. WizardWatch builds the sheet, registers itself as handler and writes each event
 * down with its page index; it can also refuse to leave the middle page. A script is set up before
 * Create, because the presses happen while Create is running. The last test follows the lifetime
 * of the pages instead of the log.
 */
#include "Allocations.hpp"
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "UiTestResources.hpp"

#include "platform/core/events/WPropertySheetEventData.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/wizard/WPropertySheetInfo.hpp"
#include "platform/ui/wizard/WPropertySheetItem.hpp"
#include "platform/ui/wizard/WWizard.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A three-page sheet whose events are written down; the middle page can refuse to be left.
class WizardWatch : public WObject {
public:
    static constexpr int pageCount = 3;

    Log log;
    bool keepMiddlePage = false;
    // Pointers for looking at the pages only: the sheet owns them, so they dangle once it is
    // deleted.
    std::array<WPropertySheetItem*, pageCount> pages{};
    WWizard* sheet = nullptr;

    WizardWatch()
    {
        std::array<WPropertySheetInfo, pageCount> infos;
        for (int i = 0; i < pageCount; ++i) {
            pages[i] = new WPropertySheetItem(nullptr, 0);
            pages[i]->AddEventHandler(CreateEvent, this, WHandler(&WizardWatch::Created));
            infos[i].title = "Page " + std::to_string(i);
            // Each record gets a template of its own, since sheetOwnsTemplate hands it over to the
            // sheet.
            infos[i].pageTemplate = new WResourceID("ID_Page");
            infos[i].module = &UiTestResources();
            infos[i].sheetOwnsTemplate = true;
            infos[i].page = pages[i];
            infos[i].sheetOwnsPage = true;
        }
        sheet = new WWizard(false, nullptr, "Sheet", false, 0, infos.data(), pageCount, true);
        for (WEventID event : {BackEvent, NextEvent, FinishEvent, CancelEvent, PageSelectEvent, PageUnselectEvent})
            sheet->AddEventHandler(event, this, WHandler(&WizardWatch::Sheet));
    }
    ~WizardWatch() override { delete sheet; }

    WBool Created(WObject* source, WEventData*)
    {
        log.push_back("create " + std::to_string(static_cast<WPropertySheetItem*>(source)->GetPageIndex()));
        return false;
    }

    WBool Sheet(WObject*, WEventData* event)
    {
        // A lookup with at() throws for an event without a row, so an event added to the
        // constructor's list needs one here too.
        static const std::map<WEventID, std::string> names = {
            {BackEvent, "back"},     {NextEvent, "next"},         {FinishEvent, "finish"},
            {CancelEvent, "cancel"}, {PageSelectEvent, "select"}, {PageUnselectEvent, "unselect"}};
        auto* const data = static_cast<WPropertySheetEventData*>(event);
        log.push_back(names.at(event->event) + " " + std::to_string(data->pageIndex));
        // Refusing takes both the result 1 and the return value true. The event is logged before
        // this, so a refused attempt still appears as "unselect 1".
        if (event->event == PageUnselectEvent && data->pageIndex == 1 && keepMiddlePage) {
            data->result = 1;
            return true;
        }
        return false;
    }
};

// Returns void because ASSERT_NE needs that; a missing button ends this function without a click.
void Press(wxWindow* sheet, const char* label)
{
    wxWindow* const button = GuiTest::ButtonLabelled(sheet, label);
    ASSERT_NE(button, nullptr) << label;
    GuiTest::Click(button);
}

TEST(WWizardTest, PagesAreMadeWhenFirstShownAndEventsNameTheirPage)
{
    WizardWatch watch;
    ModalScript script({[&](wxWindow* sheet) {
        EXPECT_EQ(sheet->GetLabel(), "Page 0");
        Press(sheet, "Next >");
        EXPECT_EQ(sheet->GetLabel(), "Page 1");
        Press(sheet, "< Back");
        Press(sheet, "Next >");
        Press(sheet, "Next >");
        Press(sheet, "Finish");
    }});
    EXPECT_TRUE(watch.sheet->Create(nullptr));
    // A page logs "create" only on its first showing: going back to page 0 and on to page 1 again
    // gives "select" alone. The old page is unselected before the new one is created.
    const Log expected = {"create 0", "select 0",                           // opening
                          "next 0",   "unselect 0", "create 1", "select 1", // Next
                          "back 1",   "unselect 1", "select 0",             // Back
                          "next 0",   "unselect 0", "select 1",             // Next again
                          "next 1",   "unselect 1", "create 2", "select 2", // Next
                          "finish 2"};
    EXPECT_EQ(watch.log, expected);
    EXPECT_EQ(watch.sheet->GetNative(), nullptr);
    // Once the sheet has closed, no page is current and the index is -1.
    EXPECT_EQ(watch.sheet->GetCurrentPage(), -1);
}

TEST(WWizardTest, AnUnselectHandlerWithResultOneKeepsThePage)
{
    WizardWatch watch;
    watch.keepMiddlePage = true;
    ModalScript script({[&](wxWindow* sheet) {
        Press(sheet, "Next >");
        // Refused: the log gets "next 1" and "unselect 1" but no "select 2". The Back press below
        // ends the same way, while Cancel closes the sheet without asking the page, so no third
        // "unselect 1" follows.
        Press(sheet, "Next >");
        Press(sheet, "< Back");
        EXPECT_EQ(sheet->GetLabel(), "Page 1");
        EXPECT_EQ(watch.sheet->GetCurrentPage(), 1);
        Press(sheet, "Cancel");
    }});
    watch.sheet->Create(nullptr);
    const Log expected = {"create 0", "select 0",   "next 0", "unselect 0", "create 1", "select 1",
                          "next 1",   "unselect 1", "back 1", "unselect 1", "cancel 1"};
    EXPECT_EQ(watch.log, expected);
}

TEST(WWizardTest, DeletingTheSheetDeletesWhatTheRecordsGiveIt)
{
    if (!AllocationsVisible())
        GTEST_SKIP() << "only the sanitizer build tells freed blocks from live ones";
    // Created on the heap so that the test picks the moment of deletion. The page pointers are
    // copied because the array goes with the watch.
    auto* watch = new WizardWatch;
    const std::array<WPropertySheetItem*, WizardWatch::pageCount> pages = watch->pages;
    ModalScript script({[](wxWindow* sheet) { GuiTest::PressCloseBox(sheet); }});
    watch->sheet->Create(nullptr);
    GuiTest::WaitUntil([&] { return watch->sheet->GetNative() == nullptr; });
    // Closing the window must not free the pages; deleting the sheet, through the destructor of
    // the watch, does.
    for (WPropertySheetItem* page : pages)
        EXPECT_TRUE(StillAllocated(page)) << "the sheet keeps its pages until it goes";
    delete watch;
    for (WPropertySheetItem* page : pages)
        EXPECT_FALSE(StillAllocated(page));
}

} // namespace
