/*
 * Checks how an event source stores connections and runs them. Handlers are added singly or from a
 * table, ProcessEvent calls those of the given event from newest to oldest, and a handler that
 * returns true ends the run. Recording targets note the calls, so order and arguments can be
 * compared afterwards. The last tests change or destroy the source from inside a handler, which
 * the dispatch has to survive.
 */
#include "platform/core/events/WEventGenerator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A target that records which of its handlers ran, and on what.
class Recorder : public WObject {
public:
    // Handler names in the order they ran; tests clear it between dispatches.
    std::vector<std::string> calls;
    WObject* lastSource = nullptr;
    WULong lastUserData = 0;
    WEventID lastEvent = NullEvent;
    // Makes First report the event as handled; Second and Third always return false.
    bool firstTakes = false;

    WBool First(WObject* source, WEventData* event) { return Record("first", source, event, firstTakes); }
    WBool Second(WObject* source, WEventData* event) { return Record("second", source, event, false); }
    WBool Third(WObject* source, WEventData* event) { return Record("third", source, event, false); }

private:
    // Reads the event unconditionally, so handlers need a valid one even when ProcessEvent is
    // called without data.
    WBool Record(const char* name, WObject* source, WEventData* event, bool handled)
    {
        calls.push_back(name);
        lastSource = source;
        lastUserData = event->userData;
        lastEvent = event->event;
        return handled;
    }
};

// The entries give event, handler, target and user data. A null target stands for the default
// passed to AddEventTable, and the NullEvent entry ends the table, which carries no length.
const WEventTableEntry clickAndChange[] = {
    {ClickEvent, WHandler(&Recorder::First), nullptr, 7},
    {ChangeEvent, WHandler(&Recorder::Second), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

TEST(WEventGenerator, RunsHandlersNewestFirstUntilOneReturnsTrue)
{
    WEventGenerator source;
    Recorder target;
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::First));
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::Second));
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::Third));

    EXPECT_FALSE(source.ProcessEvent(ClickEvent));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"third", "second", "first"}));

    target.calls.clear();
    // First is now connected twice. The new connection runs before the other three, and its true
    // result keeps them from running.
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::First));
    target.firstTakes = true;
    EXPECT_TRUE(source.ProcessEvent(ClickEvent));
    EXPECT_EQ(target.calls, (std::vector<std::string>{"first"}));
}

TEST(WEventGenerator, PassesSourceEventAndUserData)
{
    WEventGenerator source;
    Recorder target;
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::First), 42);
    source.AddEventHandler(ChangeEvent, &target, WHandler(&Recorder::Second));

    // The test leaves the data unfilled; the event and the connection's 42 seen by the handler are
    // put in by the dispatch.
    WEventData data;
    source.ProcessEvent(ClickEvent, &data);
    EXPECT_EQ(target.lastSource, &source);
    EXPECT_EQ(target.lastUserData, 42u);
    EXPECT_EQ(target.lastEvent, ClickEvent);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"first"}));
}

TEST(WEventGenerator, RemoveEventHandlerDisconnectsOneConnection)
{
    WEventGenerator source;
    Recorder target;
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::First));
    // An identical connection is not merged with the first, so two removals are needed before the
    // third reports false.
    source.AddEventHandler(ClickEvent, &target, WHandler(&Recorder::First));

    EXPECT_TRUE(source.RemoveEventHandler(ClickEvent, &target, WHandler(&Recorder::First)));
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(target.calls.size(), 1u);

    EXPECT_TRUE(source.RemoveEventHandler(ClickEvent, &target, WHandler(&Recorder::First)));
    EXPECT_FALSE(source.RemoveEventHandler(ClickEvent, &target, WHandler(&Recorder::First)));
    EXPECT_FALSE(source.RemoveEventHandler(ChangeEvent, &target, WHandler(&Recorder::Second)));
}

TEST(WEventGenerator, TableConnectsEntriesToTheDefaultTargetUpToNullEvent)
{
    WEventGenerator source;
    Recorder target;
    source.AddEventTable(clickAndChange, &target);

    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(target.lastUserData, 7u);
    source.ProcessEvent(ChangeEvent);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"first", "second"}));
}

TEST(WEventGenerator, TableEntryWithItsOwnTargetIgnoresTheDefault)
{
    Recorder own;
    Recorder other;
    const WEventTableEntry table[] = {
        {ClickEvent, WHandler(&Recorder::Third), &own, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    WEventGenerator source;
    source.AddEventTable(table, &other);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(own.calls.size(), 1u);
    EXPECT_TRUE(other.calls.empty());
    // Removal is given the same default target as the connecting call, though this entry's own
    // target is the one that counts.
    source.RemoveEventTable(table, &other);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(own.calls.size(), 1u);
}

// A generator whose handlers live on the generator itself, as a form's do.
class SelfHandling : public WEventGenerator {
public:
    int clicks = 0;
    WBool Click(WObject*, WEventData*)
    {
        ++clicks;
        return false;
    }
};

TEST(WEventGenerator, TableWithoutTargetsRunsOnTheSource)
{
    const WEventTableEntry table[] = {
        {ClickEvent, WHandler(&SelfHandling::Click), nullptr, 0},
        {NullEvent, nullptr, nullptr, 0},
    };
    SelfHandling source;
    // With neither an entry target nor a default, the source itself becomes the target.
    source.AddEventTable(table);
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(source.clicks, 1);
}

TEST(WEventGenerator, RepeatedConnectAndDisconnectDoesNotPileUp)
{
    WEventGenerator source;
    Recorder target;
    // First returns false, so a connection left over from an earlier opening would run too and
    // list "first" twice.
    for (int opening = 0; opening < 3; ++opening) {
        source.AddEventTable(clickAndChange, &target);
        target.calls.clear();
        source.ProcessEvent(ClickEvent);
        EXPECT_EQ(target.calls, (std::vector<std::string>{"first"})) << "opening " << opening;
        source.RemoveEventTable(clickAndChange, &target);
    }
    target.calls.clear();
    source.ProcessEvent(ClickEvent);
    source.ProcessEvent(ChangeEvent);
    EXPECT_TRUE(target.calls.empty());
}

// Handlers that change the connections of the event being dispatched.
class Meddler : public WObject {
public:
    WEventGenerator* source = nullptr;
    Recorder* victim = nullptr;
    int runs = 0;

    WBool DisconnectVictim(WObject*, WEventData*)
    {
        ++runs;
        // Removes a connection of the event that is being dispatched at this moment.
        source->RemoveEventHandler(ClickEvent, victim, WHandler(&Recorder::First));
        return false;
    }
    WBool DeleteSource(WObject*, WEventData*)
    {
        ++runs;
        // The source's ProcessEvent is still running here, so it must not touch its own members
        // once this handler returns. The handler belongs to the Meddler, which stays alive.
        delete source;
        source = nullptr;
        return false;
    }
    WBool ConnectAnother(WObject*, WEventData*)
    {
        ++runs;
        // The new connection is the newest, but the dispatch in progress must not pick it up.
        source->AddEventHandler(ClickEvent, victim, WHandler(&Recorder::Second));
        return false;
    }
};

TEST(WEventGenerator, HandlerDisconnectedDuringDispatchIsNotCalled)
{
    WEventGenerator source;
    Recorder victim;
    Meddler meddler{};
    meddler.source = &source;
    meddler.victim = &victim;
    source.AddEventHandler(ClickEvent, &victim, WHandler(&Recorder::First));
    // Connected last so that it runs first, while the victim's handler is still waiting its turn.
    source.AddEventHandler(ClickEvent, &meddler, WHandler(&Meddler::DisconnectVictim));
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(meddler.runs, 1);
    EXPECT_TRUE(victim.calls.empty());
}

TEST(WEventGenerator, HandlerConnectedDuringDispatchWaitsForTheNextOne)
{
    WEventGenerator source;
    Recorder victim;
    Meddler meddler{};
    meddler.source = &source;
    meddler.victim = &victim;
    source.AddEventHandler(ClickEvent, &meddler, WHandler(&Meddler::ConnectAnother));
    source.ProcessEvent(ClickEvent);
    EXPECT_TRUE(victim.calls.empty());
    // Second is now the newest and runs once. The meddler then connects another, which again
    // waits, so exactly one call is recorded.
    source.ProcessEvent(ClickEvent);
    EXPECT_EQ(victim.calls, (std::vector<std::string>{"second"}));
}

TEST(WEventGenerator, DeletingTheSourceStopsTheDispatch)
{
    Recorder older;
    Meddler meddler{};
    // On the heap, because the handler deletes it.
    meddler.source = new WEventGenerator;
    meddler.source->AddEventHandler(ClickEvent, &older, WHandler(&Recorder::First));
    meddler.source->AddEventHandler(ClickEvent, &meddler, WHandler(&Meddler::DeleteSource));
    // The older connection has not run yet when the source disappears, and the dispatch ends with
    // false.
    EXPECT_FALSE(meddler.source->ProcessEvent(ClickEvent));
    EXPECT_EQ(meddler.runs, 1);
    EXPECT_TRUE(older.calls.empty());
}

} // namespace
