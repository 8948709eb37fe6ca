/*
 * Drives the help wizard through its real sheet by pressing buttons and keys. Each test hands a
 * ModalScript its steps before calling Open; a step runs while Open is still waiting and has to
 * close the sheet, by Cancel, Finish, Escape or the close box. Pages, controls and sheet live only
 * as long as the run, so steps copy what they see into locals for the checks after Open. The
 * result and the current page outlast the run and are read from the wizard itself.
 */
#include "Allocations.hpp"
#include "GuiTest.hpp"
#include "HelpTestSupport.hpp"
#include "ModalScript.hpp"

#include "help/HelpWizard.hpp"
#include "platform/ui/forms/FormNative.hpp"
#include "platform/ui/wizard/WPropertySheetItem.hpp"

#include <gdk/gdkkeysyms.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <array>
#include <vector>

namespace {

constexpr int pageCount = 7;
const wxString sheetTitle = "Step by Step Instructions on Zelkora";

// The pointers belong to the current run, so this is called from inside a step; once Open has
// returned, tabForm1 is null. The order is that of the tabs, so index i also fits pageInfos[i].
std::array<WWindow*, pageCount> PagesOf(const HelpWizard& wizard)
{
    return {wizard.tabForm1, wizard.tabForm2, wizard.tabForm3, wizard.tabForm4,
            wizard.tabForm5, wizard.tabForm6, wizard.tabForm7};
}

wxWindow* SheetButton(wxWindow* sheet, const char* label)
{
    wxWindow* const button = GuiTest::ButtonLabelled(sheet, label);
    EXPECT_NE(button, nullptr) << "the sheet has no button " << label;
    return button;
}

// Looks the button up again for each press. A count of 0 presses nothing, which lets a case stay
// on the first page.
void Press(wxWindow* sheet, const char* label, int times = 1)
{
    for (int i = 0; i < times; ++i)
        GuiTest::Click(SheetButton(sheet, label));
}

// What the sheet's buttons look like on one page.
struct Buttons {
    bool backEnabled;
    bool nextShown;
    bool finishShown;

    bool operator==(const Buttons&) const = default;
};

Buttons ButtonsOf(wxWindow* sheet)
{
    return {SheetButton(sheet, "< Back")->IsEnabled(), SheetButton(sheet, "Next >")->IsShown(),
            SheetButton(sheet, "Finish")->IsShown()};
}

// gtest finds this through the argument's namespace and prints readable states when a comparison
// fails.
std::ostream& operator<<(std::ostream& out, const Buttons& buttons)
{
    return out << "{back " << (buttons.backEnabled ? "enabled" : "disabled") << ", next "
               << (buttons.nextShown ? "shown" : "hidden") << ", finish " << (buttons.finishShown ? "shown" : "hidden")
               << "}";
}

// Notes whether the design-time form's window is ever shown.
class ShowWatch : public wxEventFilter {
public:
    bool formShown = false;

    // wxWidgets keeps the bare pointer in its list of filters, so the destructor must take it out
    // before the object goes.
    ShowWatch() { wxEvtHandler::AddFilter(this); }
    ~ShowWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        // wxEVT_SHOW is also sent for hiding, so the flag in the event decides. The type is tested
        // first because the cast relies on it.
        if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
            auto* const window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (window && dynamic_cast<HelpWizard*>(WindowOf(window)))
                formShown = true;
        }
        // Event_Skip lets the event go on to its normal handlers, so that watching changes
        // nothing.
        return Event_Skip;
    }
};

using HelpWizardTest = HelpTest;

// Page windows are made on demand: with only the first page visited, pageInfos[0] has a window and
// the other six have none. Visiting a page moves it out of the design-time form into its wizard
// page, so the pages at index 1 to 6 still have the form's client area as parent.
TEST_F(HelpWizardTest, CancelOnTheFirstPageGivesZeroAndMakesOnlyThatPage)
{
    HelpWizard wizard;
    std::vector<bool> pageWindowMade;
    bool firstPageInItsWizardPage = false;
    std::vector<bool> otherPagesStillOnTheForm;
    ModalScript script({[&](wxWindow* sheet) {
        for (int i = 0; i < pageCount; ++i)
            pageWindowMade.push_back(wizard.pageInfos[i].page->GetNative() != nullptr);
        const std::array<WWindow*, pageCount> pages = PagesOf(wizard);
        firstPageInItsWizardPage = pages[0]->GetNative()->GetParent() == wizard.pageInfos[0].page->GetNative();
        for (int i = 1; i < pageCount; ++i)
            otherPagesStillOnTheForm.push_back(pages[i]->GetNative()->GetParent() == wizard.GetClientNative());
        Press(sheet, "Cancel");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_EQ(wizard.GetResult(), 0);
    EXPECT_EQ(pageWindowMade, (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_TRUE(firstPageInItsWizardPage);
    EXPECT_EQ(otherPagesStillOnTheForm, std::vector<bool>(pageCount - 1, true));
    // The page number stays at the last page seen, while the sheet, the page infos and the form's
    // window are gone.
    EXPECT_EQ(wizard.currentPage, 0);
    EXPECT_EQ(wizard.sheet, nullptr);
    EXPECT_EQ(wizard.pageInfos, nullptr);
    EXPECT_EQ(wizard.GetNative(), nullptr);
}

TEST_F(HelpWizardTest, NextSixTimesAndFinishGivesOne)
{
    HelpWizard wizard;
    EXPECT_EQ(wizard.currentPage, -1);
    std::vector<int> pagesSeen;
    ModalScript script({[&](wxWindow* sheet) {
        pagesSeen.push_back(wizard.currentPage);
        for (int step = 0; step < pageCount - 1; ++step) {
            Press(sheet, "Next >");
            pagesSeen.push_back(wizard.currentPage);
        }
        Press(sheet, "Finish");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(wizard.GetResult(), 1);
    EXPECT_EQ(pagesSeen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(wizard.currentPage, 6);
}

TEST_F(HelpWizardTest, EscapeAndTheCloseBoxCancelOnAnyPage)
{
    struct Case {
        const char* what;
        int nextPresses;
        ModalScript::Step cancel;
    };
    const Case cases[] = {
        {"Esc on the first page", 0, [](wxWindow* sheet) { PressKey(sheet, GDK_KEY_Escape); }},
        {"Esc on the third page", 2, [](wxWindow* sheet) { PressKey(sheet, GDK_KEY_Escape); }},
        {"close box on the first page", 0, ModalScript::PressCloseBox()},
        {"close box on the last page", 6, ModalScript::PressCloseBox()},
    };
    for (const Case& c : cases) {
        HelpWizard wizard;
        ModalScript script({[&](wxWindow* sheet) {
            Press(sheet, "Next >", c.nextPresses);
            c.cancel(sheet);
        }});
        ASSERT_TRUE(wizard.Open(nullptr)) << c.what;
        // Polls, so that the window may also go a little after Open has returned.
        EXPECT_TRUE(GuiTest::WaitUntil([&] { return wizard.GetNative() == nullptr; })) << c.what;
        EXPECT_EQ(wizard.GetResult(), 0) << c.what;
        // Each press moves one page on from 0, so two presses end on page 2, and cancelling leaves
        // that number alone.
        EXPECT_EQ(wizard.currentPage, c.nextPresses) << c.what;
    }
}

TEST_F(HelpWizardTest, BackNextAndFinishFollowThePage)
{
    HelpWizard wizard;
    std::vector<Buttons> seen;
    bool helpShownButDisabled = false;
    wxString title;
    ModalScript script({[&](wxWindow* sheet) {
        title = sheet->GetLabel();
        wxWindow* const help = SheetButton(sheet, "Help");
        helpShownButDisabled = help->IsShown() && !help->IsEnabled();
        seen.push_back(ButtonsOf(sheet)); // first page
        Press(sheet, "Next >");
        seen.push_back(ButtonsOf(sheet)); // second page
        Press(sheet, "< Back");
        seen.push_back(ButtonsOf(sheet)); // first page again
        Press(sheet, "Next >", 5);
        seen.push_back(ButtonsOf(sheet)); // sixth page
        Press(sheet, "Next >");
        seen.push_back(ButtonsOf(sheet)); // last page
        Press(sheet, "< Back");
        seen.push_back(ButtonsOf(sheet)); // sixth page again
        Press(sheet, "Cancel");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(title, sheetTitle);
    EXPECT_TRUE(helpShownButDisabled);
    // Each entry reads back enabled, next shown, finish shown. Next and Finish change places on
    // the last page and change back on leaving it; Back is disabled on the first page alone.
    const std::vector<Buttons> expected = {
        {false, true, false}, {true, true, false}, {false, true, false},
        {true, true, false},  {true, false, true}, {true, true, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(wizard.GetResult(), 0);
}

TEST_F(HelpWizardTest, EveryPageFormAndControlIsDeletedWithTheRun)
{
    if (!AllocationsVisible())
        GTEST_SKIP() << "only the sanitizer build tells freed blocks from live ones";
    HelpWizard wizard;
    // Addresses only: they are asked about after the run but never followed.
    std::vector<const void*> owned;
    ModalScript script({[&](wxWindow* sheet) {
        // Three presses visit the first four pages and leave three unvisited, so both kinds must
        // be freed.
        Press(sheet, "Next >", 3);
        for (WWindow* page : PagesOf(wizard))
            owned.push_back(page);
        owned.push_back(wizard.tabForm1->label_2);
        owned.push_back(wizard.tabForm3->pictb_5);
        owned.push_back(wizard.tabForm7->label_5);
        owned.push_back(wizard.tabctrl_wizard_pages);
        owned.push_back(wizard.cb_Cancel);
        Press(sheet, "Cancel");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    // Seven pages plus three page controls, the tab control and the Cancel button make 12; a short
    // list would let the loop pass without checking them all.
    ASSERT_EQ(owned.size(), pageCount + 5u);
    for (std::size_t i = 0; i < owned.size(); ++i)
        EXPECT_FALSE(StillAllocated(owned[i])) << "object " << i << " outlived the run";
    EXPECT_EQ(wizard.tabForm1, nullptr);
    EXPECT_EQ(wizard.tabctrl_wizard_pages, nullptr);
}

TEST_F(HelpWizardTest, EachRunBuildsThePagesAnewAndRecordsItsOwnOutcome)
{
    HelpWizard wizard;
    std::vector<wxString> titles;
    auto finish = [&](wxWindow* sheet) {
        titles.push_back(wizard.tabForm1->label_2->GetNative()->GetLabel());
        Press(sheet, "Next >", 6);
        Press(sheet, "Finish");
    };
    auto cancelOnSecondPage = [&](wxWindow* sheet) {
        titles.push_back(wizard.tabForm1->label_2->GetNative()->GetLabel());
        Press(sheet, "Next >");
        EXPECT_NE(wizard.tabForm2->GetNative(), nullptr);
        EXPECT_EQ(wizard.tabForm2->GetNative()->GetParent(), wizard.pageInfos[1].page->GetNative());
        Press(sheet, "Cancel");
    };
    // Each Open takes the next step in order: the first run finishes, the second cancels, so the
    // second result must replace the 1 left by the first.
    ModalScript script({finish, cancelOnSecondPage});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(wizard.GetResult(), 1);
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(wizard.GetResult(), 0);
    EXPECT_EQ(script.Seen(), 2);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], titles[1]);
    // The second run began again at page 0 and went one page on; carrying on from the first run's
    // 6 would not give 1.
    EXPECT_EQ(wizard.currentPage, 1);
}

TEST_F(HelpWizardTest, TheDesignTimeFormIsNeverShown)
{
    // Made before the wizard, so that a show event during its construction is caught too.
    ShowWatch watch;
    HelpWizard wizard;
    // Starts as true so that the test fails if the step never runs.
    bool formVisibleWhileSheetUp = true;
    bool sheetShown = false;
    ModalScript script({[&](wxWindow* sheet) {
        formVisibleWhileSheetUp = wizard.GetNative()->IsShown();
        sheetShown = sheet->IsShown();
        Press(sheet, "Next >", 6);
        Press(sheet, "Finish");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    // Handles events still waiting, so that a late show event reaches the watch before its flag is
    // read.
    GuiTest::Pump();
    EXPECT_FALSE(formVisibleWhileSheetUp);
    EXPECT_TRUE(sheetShown);
    EXPECT_FALSE(watch.formShown);
}

// The label at the page's top-left corner: its title.
wxStaticText* TitleOf(WWindow* page)
{
    // The pages are forms, so their controls are children of the client area. The first child at
    // the corner decides: if it isn't a label, the cast gives null.
    for (wxWindow* child : static_cast<WForm*>(page)->GetClientNative()->GetChildren())
        if (child->GetPosition() == wxPoint(0, 0))
            return dynamic_cast<wxStaticText*>(child);
    return nullptr;
}

TEST_F(HelpWizardTest, EachTabCarriesItsPageWithItsNameAndTitle)
{
    struct Page {
        const char* caption;
        const char* name;
        const char* title;
    };
    const Page expected[pageCount] = {
        {"Intro", "TabForm1", "Introduction & Overview"},
        {"NewMtx", "TabForm2", "Create new Matrices in the environment"},
        {"MtxDrag", "TabForm3", "Setup a matrix operation"},
        {"OpsDrag", "TabForm4", "Manipulate Matrices"},
        {"Eval", "TabForm5", "Matrix Contents"},
        {"Properties", "TabForm6", "Formating the Contents"},
        {"Erase", "TabForm7", "Miscellaneous..."},
    };
    HelpWizard wizard;
    ModalScript script({[&](wxWindow* sheet) {
        auto* const tabs = static_cast<wxNotebook*>(wizard.tabctrl_wizard_pages->GetNative());
        ASSERT_EQ(tabs->GetPageCount(), static_cast<size_t>(pageCount));
        const std::array<WWindow*, pageCount> pages = PagesOf(wizard);
        for (int i = 0; i < pageCount; ++i) {
            EXPECT_EQ(tabs->GetPageText(i), expected[i].caption) << "tab " << i;
            EXPECT_EQ(pages[i]->GetName(), expected[i].name) << "tab " << i;
            wxStaticText* const title = TitleOf(pages[i]);
            ASSERT_NE(title, nullptr) << expected[i].name;
            // GetLabelText strips mnemonic marks and turns a doubled ampersand into one, so this
            // compares the text as the user reads it.
            EXPECT_EQ(title->GetLabelText(), expected[i].title) << expected[i].name;
            EXPECT_EQ(title->GetFont().GetPointSize(), 12) << expected[i].name;
        }
        Press(sheet, "Cancel");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_EQ(script.Seen(), 1);
}

TEST_F(HelpWizardTest, TheFormCarriesIcon110)
{
    HelpWizard wizard;
    bool formHasIcon = false;
    ModalScript script({[&](wxWindow* sheet) {
        formHasIcon = !wizard.GetFrameNative()->GetIcons().IsEmpty();
        Press(sheet, "Cancel");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    EXPECT_TRUE(formHasIcon);
}

TEST_F(HelpWizardTest, PageSixWithoutItsFileShowsEverythingElse)
{
    // The file goes before the wizard is made, so that no page can have read it already.
    UseEmptyDataFolder();
    HelpWizard wizard;
    bool fileBoxEmpty = false;
    bool otherPicturesShown = false;
    wxString title;
    ModalScript script({[&](wxWindow* sheet) {
        Press(sheet, "Next >", 5);
        const TabForm6& page = *wizard.tabForm6;
        // The control is there but holds no picture, so the missing file costs one box and not the
        // page.
        fileBoxEmpty = !static_cast<wxStaticBitmap*>(page.pictb_1->GetNative())->GetBitmap().IsOk();
        otherPicturesShown = static_cast<wxStaticBitmap*>(page.pictb_2->GetNative())->GetBitmap().IsOk() &&
                             static_cast<wxStaticBitmap*>(page.pictb_3->GetNative())->GetBitmap().IsOk();
        title = page.label_1->GetNative()->GetLabel();
        EXPECT_TRUE(page.label_3->GetNative()->IsShown());
        EXPECT_TRUE(page.label_4->GetNative()->IsShown());
        EXPECT_EQ(ButtonsOf(sheet), (Buttons{true, true, false}));
        Press(sheet, "Next >");
        Press(sheet, "Finish");
    }});
    ASSERT_TRUE(wizard.Open(nullptr));
    // A message box would be another modal window for the script to count.
    EXPECT_EQ(script.Seen(), 1) << "no message box came up";
    EXPECT_TRUE(fileBoxEmpty);
    EXPECT_TRUE(otherPicturesShown);
    EXPECT_EQ(title, "Formating the Contents");
    EXPECT_EQ(wizard.GetResult(), 1);
}

} // namespace
