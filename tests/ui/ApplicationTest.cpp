/*
 * Checks the order of events in a run of WExeApplication and the way of the exit code through it.
 * RecordingApplication handles the start, run and end events and writes a line into steps for
 * each, so that a test can compare a whole run with one list. A test sets the public fields first,
 * then calls Execute, and compares both its result and the steps.
 */
#include "GuiTest.hpp"

#include "platform/ui/application/WExeApplication.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Steps = std::vector<std::string>;

// An application that records its events; what its handlers do is set per test.
class RecordingApplication : public WExeApplication {
public:
    Steps steps;
    bool abortStart = false;
    WInt startCode = 0;
    // Called within the run event just before the message loop; the place for a test to queue work
    // or to quit early.
    std::function<void()> beforeLoop;

    RecordingApplication()
    {
        SetEventHandler(StartEvent, this, WHandler(&RecordingApplication::Start));
        SetEventHandler(RunEvent, this, WHandler(&RecordingApplication::Run));
        SetEventHandler(EndEvent, this, WHandler(&RecordingApplication::End));
    }

    WBool Start(WObject* source, WEventData* event)
    {
        auto* data = static_cast<WApplicationEventData*>(event);
        // Abort and exit code must arrive cleared. The check comes before the two assignments, and
        // a failure shows up as a different step in the list.
        steps.push_back(source == this && !data->abort && data->exitCode == 0 ? "start" : "start with dirty data");
        data->abort = abortStart;
        data->exitCode = startCode;
        return true;
    }
    WBool Run(WObject*, WEventData* event)
    {
        steps.push_back("run");
        if (beforeLoop)
            beforeLoop();
        const WMessage last = MessageLoop();
        // The quit code comes out of the loop in wParam and is handed on in the event data, where
        // End and Execute are expected to find it.
        static_cast<WApplicationEventData*>(event)->exitCode = static_cast<WInt>(last.wParam);
        steps.push_back("loop ended");
        return true;
    }
    WBool End(WObject*, WEventData* event)
    {
        steps.push_back("end " + std::to_string(static_cast<WApplicationEventData*>(event)->exitCode));
        return true;
    }
};

// The 7 is given to Quit from inside the loop, comes back in the last message, is recorded as "end
// 7" and is the result of Execute.
TEST(WExeApplication, RunsStartRunAndEndAndReturnsTheQuitCode)
{
    RecordingApplication application;
    application.beforeLoop = [&] { GuiTest::Later([&] { WApplication::GetApplication()->Quit(7); }); };
    EXPECT_EQ(application.Execute(nullptr, nullptr, "", 10), 7);
    EXPECT_EQ(application.steps, (Steps{"start", "run", "loop ended", "end 7"}));
}

// The code set by the start handler must reach both the end event and the result, although no loop
// has run to supply one.
TEST(WExeApplication, AbortedStartSkipsRunButNotEnd)
{
    RecordingApplication application;
    application.abortStart = true;
    application.startCode = -1;
    EXPECT_EQ(application.Execute(nullptr, nullptr, "", 10), -1);
    EXPECT_EQ(application.steps, (Steps{"start", "end -1"}));
}

TEST(WExeApplication, NothingIsDispatchedBetweenTheQuitMessageAndEndEvent)
{
    RecordingApplication application;
    application.beforeLoop = [&] {
        GuiTest::Later([&] {
            application.Quit(0);
            // Queued after the quit. If the loop or the code up to the end event still dispatched
            // it, an extra step would stand in the list.
            GuiTest::Later([&] { application.steps.push_back("dispatched after quit"); });
        });
    };
    EXPECT_EQ(application.Execute(nullptr, nullptr, "", 10), 0);
    EXPECT_EQ(application.steps, (Steps{"start", "run", "loop ended", "end 0"}));
}

// The quit is already waiting when the loop is entered. "loop ended" must still be recorded, so
// the loop returns in the normal way.
TEST(WExeApplication, QuitBeforeTheLoopEndsItAtOnce)
{
    RecordingApplication application;
    application.beforeLoop = [&] { application.Quit(3); };
    EXPECT_EQ(application.Execute(nullptr, nullptr, "", 10), 3);
    EXPECT_EQ(application.steps, (Steps{"start", "run", "loop ended", "end 3"}));
}

TEST(WExeApplication, MessageLoopHandsBackTheQuitMessage)
{
    RecordingApplication application;
    // Works without Execute: the loop finds the waiting quit and returns. The negative code shows
    // that the sign survives the way through wParam and back.
    application.Quit(-2);
    const WMessage last = application.MessageLoop();
    EXPECT_EQ(last.msg, WMessage::Quit);
    EXPECT_EQ(static_cast<WInt>(last.wParam), -2);
}

// The inner block ends the application's life before the last check. The first check needs a
// process in which no other application object is alive.
TEST(WApplication, GetApplicationIsTheApplicationObject)
{
    EXPECT_EQ(WApplication::GetApplication(), nullptr);
    {
        RecordingApplication application;
        EXPECT_EQ(WApplication::GetApplication(), &application);
    }
    EXPECT_EQ(WApplication::GetApplication(), nullptr);
}

} // namespace
