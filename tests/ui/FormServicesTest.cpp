/*
 * Checks services of a form and its application: centring, tab order, menu and status bars, the
 * count of OLE containers and the end of a message loop. The form tests call the platform object
 * and then compare the native wx rectangles, sibling links or pointers. A modal Open blocks, so
 * its measurements are taken in a ModalScript step and compared once it has returned.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "TestForms.hpp"

#include "platform/ui/application/WExeApplication.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WOleContainer.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/forms/FormNative.hpp"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <functional>
#include <thread>

namespace {

// Centres itself while it is being created, as every form of the program does.
class CenteringForm : public ModalForm {
public:
    // Added in the constructor so that the handler is in place before Open creates the window.
    CenteringForm() { AddEventHandler(CreateEvent, this, WHandler(&CenteringForm::CenterNow)); }
    WBool CenterNow(WObject*, WEventData*) { return Center(), false; }
};

TEST(FormServices, CenterPutsAModalFormOverItsParent)
{
    ModelessForm owner;
    ASSERT_TRUE(owner.Open("ID_Controls"));
    owner.GetNative()->Move(100, 80);
    CenteringForm form;
    wxRect over;
    wxRect placed;
    ModalScript script({[&](wxWindow* window) {
        // Both rectangles are read while the modal window is up, because Open returns only after
        // the close box has ended it.
        over = owner.GetNative()->GetRect();
        placed = window->GetRect();
        GuiTest::PressCloseBox(window);
    }});
    ASSERT_TRUE(form.Open("ID_Modal", &owner));
    // Halving in integers can cost a pixel: over an owner at 100 and 200 wide, centre 200, a form
    // 101 wide goes to 100 + 99 / 2 = 149 and has its centre at 199.
    EXPECT_NEAR(placed.x + placed.width / 2, over.x + over.width / 2, 1);
    EXPECT_NEAR(placed.y + placed.height / 2, over.y + over.height / 2, 1);
}

TEST(FormServices, CenterKeepsTheFormInsideTheWorkArea)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    // Where the parent lies, and where the form then goes given its own size.
    const struct {
        wxPoint parentAt;
        // A function, because the second case depends on the form's size. GetRight is the last
        // column inside the area: with 1919 there and a form 400 wide, x is 1919 + 1 - 400 = 1520.
        std::function<wxPoint(const wxSize&)> placed;
    } cases[] = {
        {{-300, -300}, [&](const wxSize&) { return wxPoint(std::max(area.x, 0), std::max(area.y, 0)); }},
        {{area.GetRight() + 300, area.GetBottom() + 300},
         [&](const wxSize& size) { return wxPoint(area.GetRight() + 1 - size.x, area.GetBottom() + 1 - size.y); }},
    };
    for (const auto& c : cases) {
        ModelessForm owner;
        ASSERT_TRUE(owner.Open("ID_Controls"));
        owner.GetNative()->Move(c.parentAt);
        ModelessForm form;
        ASSERT_TRUE(form.Open("ID_Resizing", &owner));
        form.Center();
        EXPECT_EQ(form.GetNative()->GetPosition(), c.placed(form.GetNative()->GetSize()))
            << "parent at " << c.parentAt.x << ", " << c.parentAt.y;
    }
}

TEST(FormServices, SetTabOrderPlacesTheWindowsOneAfterTheOther)
{
    ModelessForm form;
    ASSERT_TRUE(form.Open("ID_Resizing"));
    WCommandButton half, whole, still;
    half.LoadWindow(&form, 301);
    whole.LoadWindow(&form, 302);
    still.LoadWindow(&form, 304);
    // 304 comes before 301 and 302, so windows merely sorted by id would fail.
    WWindow* const order[] = {&still, &half, &whole};
    WWindow::SetTabOrder(3, order);
    EXPECT_EQ(still.GetNative()->GetNextSibling(), half.GetNative());
    EXPECT_EQ(half.GetNative()->GetNextSibling(), whole.GetNative());
}

TEST(FormServices, MenuBarAndStatusBarLeaveTheClientAreaAlone)
{
    ModelessForm form;
    ASSERT_TRUE(form.Open("ID_Resizing"));
    form.Show(true);
    const wxSize client = form.GetClientNative()->GetSize();
    auto* statusBar = new WStatusBar;
    ASSERT_TRUE(statusBar->Create(&form));
    form.SetStatusBar(statusBar);
    auto* menuBar = new wxMenuBar;
    menuBar->Append(new wxMenu, "Format");
    WFormNative::SetMenuBar(form, menuBar);
    // The bar has a height only after layout; comparing the client size earlier would prove
    // nothing.
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return menuBar->IsShownOnScreen() && menuBar->GetSize().y > 0; }));
    EXPECT_EQ(form.GetClientNative()->GetSize(), client);
    // GetBottom is the last row inside the rectangle, so a client 200 high expects 199.
    EXPECT_EQ(statusBar->GetNative()->GetRect().GetBottom(), client.y - 1) << "along the bottom";
    EXPECT_EQ(form.GetStatusBar(), statusBar);
    form.DetachMenu();
    EXPECT_EQ(form.GetFrameNative()->GetMenuBar(), nullptr);
    // A detached menu bar no longer belongs to the frame, so the test deletes it.
    delete menuBar;
    const wxWindow* bar = statusBar->GetNative();
    form.Destroy();
    EXPECT_EQ(form.GetStatusBar(), nullptr) << "the platform's destroy handler deleted it";
    EXPECT_EQ(WindowOf(bar), nullptr);
}

TEST(FormServices, OleServicesRunWhileAnyContainerExists)
{
    const WInt before = WOleContainer::ServiceUsers();
    {
        WOleContainer first;
        WOleContainer second;
        // Containers count from construction on, before Initialize is called.
        EXPECT_EQ(WOleContainer::ServiceUsers(), before + 2);
        EXPECT_TRUE(first.Initialize());
        first.SetDesignMode(false);
        EXPECT_FALSE(first.GetDesignMode());
        first.Shutdown();
        EXPECT_FALSE(first.IsInitialized());
    }
    EXPECT_EQ(WOleContainer::ServiceUsers(), before);
}

TEST(FormServices, QuitFromAnotherThreadEndsTheLoop)
{
    WExeApplication application;
    std::thread other;
    GuiTest::Later([&] { other = std::thread([&] { application.Quit(4); }); });
    const WMessage last = application.MessageLoop();
    // Destroying a joinable std::thread ends the program, and the join also makes sure that Quit
    // has returned before application is destroyed.
    other.join();
    EXPECT_EQ(static_cast<WInt>(last.wParam), 4);
}

} // namespace
