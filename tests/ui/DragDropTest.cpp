/*
 * Drags list items onto text boxes with real pointer input and checks what the drop event and the
 * boxes receive. XInput plays the pointer on its own thread while the test's thread dispatches,
 * also inside the toolkit's drag loop. The "drag-begin" signal sets dragBegun, which tells the
 * player that it may move on; the listener on the first box records its drops for the test to
 * compare. ForeignSource does the same from a window that is not the list.
 */
#include "MainPartsFixture.hpp"
#include "XInput.hpp"
#include "platform/core/events/WDragDropEventData.hpp"

#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtk/gtk.h>

#include <atomic>
#include <optional>

namespace {

// What the first box's handler saw at the moment of a drop. The focus is noted there and then,
// because a later look could not tell whether it had moved before the event.
struct Drop {
    WString format;
    WString text;
    WInt focusedItem = -1;
};

class DragDropTest : public MainPartsFixture {
protected:
    void SetUp() override
    {
        MainPartsFixture::SetUp();
        list.AddColumn("Name", 100);
        AddItems(3);
        // The focus starts on item 0, so a drag of another item shows whether it takes the focus
        // along.
        list.SetItemState(0, WListView::Focused, WListView::Focused);
        list.SetDragFormat("Mtx");
        list.SetDropFormat("Mtx");
        // Only these two boxes accept the format here; the box named plain gets none, which a
        // later test relies on.
        first.SetDropFormat("Mtx");
        second.SetDropFormat("Mtx");
        firstDrops.To(first, DragDropEvent);
        WatchDragsOf(NativeList());
    }

    // Drags with the pointer from one point of the screen to another: a few pixels on the spot
    // first, just past the toolkit's drag threshold, as a hand that starts a drag does, then on
    // once the toolkit's drag has begun.
    bool DragBetween(const wxPoint& from, const wxPoint& to, bool startsADrag = true)
    {
        // Must be cleared before the player starts, or a drag from an earlier call would satisfy
        // the wait at once.
        dragBegun = false;
        XInput input;
        input.MoveTo(from).Press();
        // Moves 3, 6, 9 and 12 pixels to the right of the pressed point.
        for (int step = 1; step <= 4; ++step)
            input.MoveTo(from + wxPoint(3 * step, 0));
        // Skipped when no drag is expected, since the wait would otherwise use up its full time
        // limit.
        if (startsADrag)
            input.WaitFor([this] { return dragBegun.load(); });
        // Arrives two pixels below the target and then glides onto it, so that motion still comes
        // while the pointer is over the target. The pauses leave time before and after the
        // release. The result only says whether the steps played in time, not whether anything was
        // dropped.
        return input.GlideTo(to + wxPoint(0, 2)).GlideTo(to).Pause(150).Release().Pause(200).Play();
    }

    // Notes when a drag from the window begins (the toolkit drags from its inner widget).
    void WatchDragsOf(wxWindow* source)
    {
        // The signal takes a plain C function, so the lambda captures nothing and gets the test
        // through the data pointer. The test must therefore outlive the widget's drags.
        g_signal_connect(source->GetConnectWidget(), "drag-begin",
                         G_CALLBACK(+[](GtkWidget*, GdkDragContext*, gpointer test) {
                             static_cast<DragDropTest*>(test)->dragBegun = true;
                         }),
                         this);
    }

    static wxPoint Middle(const wxWindow* window)
    {
        return window->ClientToScreen(wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    }

    // Written by the GUI thread in the signal handler and read by the player's thread in WaitFor,
    // hence atomic.
    std::atomic<bool> dragBegun{false};
    std::vector<Drop> drops;
    // The answer of the drop handler: false lets the box take the dropped text, true leaves the
    // box as it is.
    WBool keep = false;
    Listener firstDrops{[this](WObject*, WEventData* data) {
        auto* drop = static_cast<WDragDropEventData*>(data);
        drops.push_back({drop->format, drop->text, list.GetNextItem(-1, WListView::Focused)});
        return keep;
    }};
};

TEST_F(DragDropTest, AnItemDraggedOntoABoxGivesItsLabelAndBecomesTheFocusedItem)
{

    ASSERT_TRUE(DragBetween(ItemOnScreen(2), Middle(first.GetNative())));
    // The drop may be dispatched after the last step has played. Asking for exactly one entry
    // afterwards also catches an event sent twice.
    GuiTest::WaitUntil([this] { return !drops.empty(); }, 2000);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].format, "Mtx");
    EXPECT_EQ(drops[0].text, "C");
    EXPECT_EQ(drops[0].focusedItem, 2);
    EXPECT_EQ(first.GetText(), "C");
    EXPECT_EQ(second.GetText(), "");
}

TEST_F(DragDropTest, ADragFromAnItemInEveryViewCarriesThatItem)
{
    // Adds to the three items of SetUp, so that 4 is the last index; its longer label differs from
    // the others.
    AddItems(2);
    list.SetItemText(4, "Ee");
    for (WInt view : {WListView::LargeIcons, WListView::SmallIcons, WListView::List, WListView::Report}) {
        SCOPED_TRACE(view);
        ASSERT_TRUE(list.SetView(view));
        // Gives the list time to lay out the new view before item positions are read.
        GuiTest::PumpFor(100);
        for (WInt item : {1, 4}) {
            // Each round counts its own drop; an entry left from the round before would also end
            // the wait too early.
            drops.clear();
            wxRect rect;
            ASSERT_TRUE(NativeList()->GetItemRect(item, rect));
            ASSERT_TRUE(DragBetween(NativeList()->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2),
                                    Middle(first.GetNative())));
            GuiTest::WaitUntil([this] { return !drops.empty(); }, 2000);
            ASSERT_EQ(drops.size(), 1u) << item;
            EXPECT_EQ(drops[0].text, list.GetItemText(item));
            EXPECT_EQ(drops[0].focusedItem, item);
            EXPECT_EQ(first.GetText(), list.GetItemText(item));
        }
    }
}

// A hand that leaves the item at once: from the first row straight up over the header and out
// of the list in large steps, then over to the box.
TEST_F(DragDropTest, ADragThatLeavesItsItemAtOnceCarriesThePressedItem)
{
    const wxPoint from = ItemOnScreen(0);
    XInput input;
    input.MoveTo(from).Press();
    // Climbs 8 to 40 pixels above the start without waiting for the drag to begin. The item must
    // come from where the button went down, not from where the pointer is when the drag is
    // noticed.
    for (int step = 1; step <= 5; ++step)
        input.MoveTo(from - wxPoint(0, 8 * step));
    ASSERT_TRUE(input.GlideTo(Middle(first.GetNative())).Pause(150).Release().Pause(200).Play());
    GuiTest::WaitUntil([this] { return !drops.empty(); }, 2000);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].text, "A");
    EXPECT_EQ(drops[0].focusedItem, 0);
    EXPECT_EQ(first.GetText(), "A");
}

TEST_F(DragDropTest, AHandlerThatAnswersTrueKeepsTheBoxText)
{
    // A text other than the dragged "B", so that a replaced text would be seen.
    first.SetText("A");
    keep = true;
    ASSERT_TRUE(DragBetween(ItemOnScreen(1), Middle(first.GetNative())));
    GuiTest::WaitUntil([this] { return !drops.empty(); }, 2000);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].text, "B");
    EXPECT_EQ(first.GetText(), "A");
}

TEST_F(DragDropTest, WindowsWithoutTheFormatOrDisabledKeepTheirText)
{
    // The drag itself still begins in the next three cases; it is the target that must refuse:
    // another format, no format, then a disabled box.
    second.SetDropFormat("Other");
    plain.SetText("plain");
    ASSERT_TRUE(DragBetween(ItemOnScreen(1), Middle(second.GetNative())));
    ASSERT_TRUE(DragBetween(ItemOnScreen(1), Middle(plain.GetNative())));
    EXPECT_EQ(second.GetText(), "");
    EXPECT_EQ(plain.GetText(), "plain");
    first.SetEnabled(false);
    ASSERT_TRUE(DragBetween(ItemOnScreen(1), Middle(first.GetNative())));
    EXPECT_EQ(first.GetText(), "");
    // Enabled again, so that the missing drag format is the only reason left for the last drag to
    // do nothing.
    first.SetEnabled(true);
    // A list without a drag format starts no drag.
    list.SetDragFormat("");
    ASSERT_TRUE(DragBetween(ItemOnScreen(1), Middle(first.GetNative()), false));
    EXPECT_FALSE(dragBegun);
    // Covers the first box alone, as the listener is attached to no other. Neither the disabled
    // case nor the last one may have reached it.
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(first.GetText(), "");
}

// Another application (or another copy of the program) that drags data of the format "Mtx",
// or plain text, from a window of its own.
class ForeignSource {
public:
    explicit ForeignSource(std::function<wxDataObject*()> makeData)
    {
        _frame = new wxFrame(nullptr, wxID_ANY, "Elsewhere", wxPoint(500, 400), wxSize(120, 80));
        auto* panel = new wxPanel(_frame);
        // The factory is copied into the handler, which outlives the constructor. DoDragDrop
        // returns when the drag is over, and wxDropSource does not own the data, so the unique_ptr
        // holds it for exactly that long.
        panel->Bind(wxEVT_LEFT_DOWN, [panel, makeData](wxMouseEvent&) {
            std::unique_ptr<wxDataObject> data(makeData());
            wxDropSource source(*data, panel);
            source.DoDragDrop(wxDrag_CopyOnly);
        });
        _frame->Show();
        // The frame must be on the screen before Middle is asked for a point to press.
        GuiTest::WaitUntil([this] { return _frame->IsShownOnScreen(); });
        GuiTest::PumpFor(100);
    }
    // Top-level windows are closed with Destroy, which puts off the deletion until pending events
    // are done.
    ~ForeignSource() { _frame->Destroy(); }

    wxPoint Middle() const { return _frame->ClientToScreen(wxPoint(60, 40)); }
    wxWindow* Panel() const { return _frame->GetChildren().front(); }

private:
    wxFrame* _frame;
};

TEST_F(DragDropTest, DropsOfTheFormatFromElsewhereAreRefused)
{
    // The first source offers the very format the box accepts, so the format's name alone must not
    // be enough; the second offers plain text. Each function returns a new object that the drag
    // handler takes over.
    const std::vector<std::function<wxDataObject*()>> foreignData = {
        [] {
            auto* data = new wxCustomDataObject(wxDataFormat("Mtx"));
            data->SetData(1, "B");
            return data;
        },
        [] { return new wxTextDataObject("B"); },
    };
    for (const auto& makeData : foreignData) {
        ForeignSource source(makeData);
        // Each turn makes a new panel, so the signal has to be connected again; without it
        // DragBetween would wait in vain for the drag to begin.
        WatchDragsOf(source.Panel());
        ASSERT_TRUE(DragBetween(source.Middle(), Middle(first.GetNative())));
        EXPECT_TRUE(drops.empty());
        EXPECT_EQ(first.GetText(), "");
    }
}

} // namespace
