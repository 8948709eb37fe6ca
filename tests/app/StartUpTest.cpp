/*
 * Runs the whole program through WinMain and checks the exit code, the run and end events, and
 * what is left afterwards. WinMain returns only when the program has ended, so each test first
 * sets up what will act inside it: a ModalScript answers the modal windows, an AtRun acts once the
 * message loop runs, and an EventWatch records the events. They work through the shared
 * application object and mainForm, so they must exist before RunProgram is called.
 */
#include "GuiTest.hpp"
#include "LargeBlocks.hpp"
#include "ModalScript.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "app/WinMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// Watches the application object's events from ahead of its own handlers.
class EventWatch : public WObject {
public:
    Steps steps;

    EventWatch()
    {
        application.AddEventHandler(RunEvent, this, WHandler(&EventWatch::Run));
        application.AddEventHandler(EndEvent, this, WHandler(&EventWatch::End));
    }
    ~EventWatch() override
    {
        // The application object outlives the test, so a handler left behind would be called on a
        // destroyed watch in the next run.
        application.RemoveEventHandler(RunEvent, this, WHandler(&EventWatch::Run));
        application.RemoveEventHandler(EndEvent, this, WHandler(&EventWatch::End));
    }

    WBool Run(WObject*, WEventData*)
    {
        // A run event that comes while the main window is still hidden leaves the plain "run",
        // which fails the comparison in the tests.
        steps.push_back(mainForm && mainForm->GetVisible() ? "run with the main window shown" : "run");
        return false;
    }
    WBool End(WObject*, WEventData* event)
    {
        steps.push_back("end " + std::to_string(static_cast<WApplicationEventData*>(event)->exitCode));
        return false;
    }
};

// Queues an action from the message loop once it runs: the start-up help is over by then.
class AtRun : public WObject {
public:
    explicit AtRun(std::function<void()> action) : _action(std::move(action))
    {
        application.AddEventHandler(RunEvent, this, WHandler(&AtRun::Queue));
    }
    ~AtRun() override { application.RemoveEventHandler(RunEvent, this, WHandler(&AtRun::Queue)); }

    WBool Queue(WObject*, WEventData*)
    {
        // The action is queued, not called here, so that it may open a modal window or close the
        // form without doing so inside the event's handler.
        GuiTest::Later(_action);
        return false;
    }

private:
    std::function<void()> _action;
};

// The start-up help is modal and holds the program up until it is closed, so it takes the first
// step of a script.
const ModalScript::Step cancelStartUpHelp = ModalScript::ClickButton("Cancel");

int RunProgram(WModuleHandle module)
{
    return WinMain(module, nullptr, "ignored arguments", 10);
}

TEST(StartUp, ClosingTheMainWindowWithItsCloseBoxEndsWithExitCodeZero)
{
    EventWatch watch;
    ModalScript script({cancelStartUpHelp});
    // mainForm is read when the action runs, because the form is made inside WinMain.
    AtRun close([] { GuiTest::PressCloseBox(mainForm->GetNative()); });
    EXPECT_EQ(RunProgram(&EmbeddedResources::Program()), 0);
    EXPECT_EQ(watch.steps, (Steps{"run with the main window shown", "end 0"}));
    EXPECT_EQ(mainForm, nullptr);
}

TEST(StartUp, TheHelpWizardComesUpBeforeTheMainWindowShows)
{
    bool mainWindowHidden = false;
    wxString title;
    ModalScript script({[&](wxWindow* sheet) {
        // The flag turns true only if the form and its native window both exist and the window is
        // not shown; a missing window fails the test too.
        mainWindowHidden = mainForm && mainForm->GetNative() && !mainForm->GetNative()->IsShown();
        title = sheet->GetLabel();
        GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Cancel"));
    }});
    AtRun close([] { mainForm->Close(); });
    EXPECT_EQ(RunProgram(&EmbeddedResources::Program()), 0);
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_TRUE(mainWindowHidden);
    EXPECT_EQ(title, "Step by Step Instructions on Zelkora");
}

TEST(StartUp, APostedCloseEndsWithExitCodeZero)
{
    ModalScript script({cancelStartUpHelp});
    AtRun close([] { mainForm->Close(); });
    EXPECT_EQ(RunProgram(&EmbeddedResources::Program()), 0);
    EXPECT_EQ(mainForm, nullptr);
}

// What is up over the main window when another X client destroys it without a close request.
struct UpOverTheMainWindow {
    const char* name;
    WBool (FormMain::*open)(WObject*, WEventData*); // null: nothing
};

class MainWindowDestroyedFromOutside : public testing::TestWithParam<UpOverTheMainWindow> {};

TEST_P(MainWindowDestroyedFromOutside, EndsAsAfterQuitWithExitCodeZeroAndItsMatricesReleased)
{
    const UpOverTheMainWindow& up = GetParam();
    // The step ignores the window it is given and destroys the main window beneath it, so it can
    // also be called directly with null.
    const ModalScript::Step destroyMainWindow = [](wxWindow*) { GuiTest::DestroyFromOutside(mainForm->GetNative()); };
    EventWatch watch;
    // With a modal to open there are two steps, the help and then that modal; with a null open
    // only the help comes up, hence the 2 or 1 expected below.
    ModalScript script(up.open ? std::vector{cancelStartUpHelp, destroyMainWindow} : std::vector{cancelStartUpHelp});
    AtRun act([&] {
        // The selected matrix gives the viewer and the delete question something to work on, and
        // leaves a block that must be released by the end.
        mainForm->AddMatrix(Korvane(1000, 200), "", "");
        mainForm->MenuSelectAllClick(mainForm, nullptr);
        if (up.open)
            (mainForm->*up.open)(mainForm, nullptr);
        else
            destroyMainWindow(nullptr);
    });
    EXPECT_EQ(RunProgram(&EmbeddedResources::Program()), 0);
    EXPECT_EQ(script.Seen(), up.open ? 2 : 1);
    EXPECT_EQ(watch.steps, (Steps{"run with the main window shown", "end 0"}));
    EXPECT_EQ(LargeBlocks::Alive(), 0);
    EXPECT_EQ(mainForm, nullptr);
}

// The names become the endings of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Up, MainWindowDestroyedFromOutside,
                         testing::Values(UpOverTheMainWindow{"Nothing", nullptr},
                                         UpOverTheMainWindow{"Creator", &FormMain::NewClick},
                                         UpOverTheMainWindow{"Viewer", &FormMain::MenuPropertiesClick},
                                         UpOverTheMainWindow{"DeleteQuestion", &FormMain::MenuDeleteClick},
                                         UpOverTheMainWindow{"HelpWizard", &FormMain::HelpClick}),
                         [](const testing::TestParamInfo<UpOverTheMainWindow>& info) { return info.param.name; });

TEST(StartUp, MissingMainWindowTemplateEndsWithMinusOneWithoutALoop)
{
    static const unsigned char noTemplates[] = "// nothing\n";
    // The size leaves out the literal's closing null: 12 bytes less 1 gives 11.
    const EmbeddedFile files[] = {{"empty.rc", noTemplates, sizeof noTemplates - 1}};
    const EmbeddedResources empty(files);
    EventWatch watch;
    bool recordedBeforeItsWindow = false;
    ModalScript script({[&](wxWindow* messageBox) {
        recordedBeforeItsWindow = mainForm != nullptr;
        ModalScript::ClickButton("OK")(messageBox);
    }});
    EXPECT_EQ(RunProgram(&empty), -1);
    EXPECT_EQ(script.Seen(), 1) << "the platform reports the missing template";
    EXPECT_TRUE(recordedBeforeItsWindow) << "the object is the main window while its window is made";
    // The end event comes alone: without a main window no run event is sent.
    EXPECT_EQ(watch.steps, (Steps{"end -1"}));
    EXPECT_EQ(mainForm, nullptr);
}

} // namespace
