/*
 * Drives a WListView by its own calls, by pointer and key input and by label edits, and checks the
 * wrapper and often the native wxListCtrl behind it. ListViewTest adds three columns and records
 * the item count at each ChangeEvent. ListViewsTest builds on it with image lists and a fixed
 * selection, and compares pictures of the drawn items view by view. LabelEditTest records how each
 * edit ended and can refuse the new label. The closing tests put a modal message box over the form
 * and look at where the focus goes afterwards.
 */
#include "ListItemPicture.hpp"
#include "MainPartsFixture.hpp"
#include "ModalScript.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"
#include "platform/core/events/WListViewLabelEditData.hpp"
#include "platform/ui/forms/WMessageBox.hpp"
#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/images/WImageList.hpp"
#include "platform/ui/toolkit/NativeImageList.hpp"

#include <X11/keysym.h>
#include <gdk/gdkkeysyms.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

class ListViewTest : public MainPartsFixture {
protected:
    void SetUp() override
    {
        MainPartsFixture::SetUp();
        list.AddColumn("Name", 60);
        list.AddColumn("Size", 40);
        list.AddColumn("Comments", 60);
        // Attached after the columns, so whatever adding them raises cannot get into countsSeen.
        changes.To(list, ChangeEvent);
    }

    // The count the list gave at each of its changes.
    std::vector<WInt> countsSeen;
    // Asks for the count inside the event, which shows that a change is already made when it is
    // announced. Declared after countsSeen, so the vector is there for as long as the listener is.
    Listener changes{[this](WObject*, WEventData*) { return countsSeen.push_back(list.GetCount()), false; }};
};

TEST_F(ListViewTest, ItemsHoldTextsAndDataAndEveryChangeIsAnnounced)
{
    EXPECT_EQ(list.AddItem("A", 0, -1, -1, &letters[0]), 0);
    EXPECT_EQ(list.AddItem("C", 0, -1, -1, &letters[2]), 1);
    // The fourth argument is the place to insert at, where -1 appends. B goes in at 1 and pushes C
    // to 2, which gives A, B, C.
    EXPECT_EQ(list.AddItem("B", 0, -1, 1, &letters[1]), 1);
    EXPECT_EQ(countsSeen, (std::vector<WInt>{1, 2, 3}));
    EXPECT_EQ(list.GetItemText(1), "B");
    // The data moves with its item: C was added at 1 and is now found at 2.
    EXPECT_EQ(list.GetItemData(2), &letters[2]);

    countsSeen.clear();
    EXPECT_TRUE(list.SetItemText(1, "[6x1]", 1));
    EXPECT_TRUE(list.SetItemText(1, "Test Vector", 2));
    EXPECT_TRUE(list.SetItemData(1, &letters[5]));
    // Column texts and item data are announced as well, with one event for each call.
    EXPECT_EQ(countsSeen.size(), 3u);
    EXPECT_EQ(list.GetItemText(1, 1), "[6x1]");
    EXPECT_EQ(list.GetItemText(1, 2), "Test Vector");
    EXPECT_EQ(list.GetItemData(1), &letters[5]);

    // Indices that designate no item.
    for (WInt index : {-1, 3, 1000}) {
        // With three items, -1 lies before the first and 3 is the first index past the end.
        // Reading gives an empty text or null, and changing answers false.
        EXPECT_EQ(list.GetItemText(index), "") << index;
        EXPECT_EQ(list.GetItemData(index), nullptr) << index;
        EXPECT_FALSE(list.SetItemText(index, "X")) << index;
        EXPECT_FALSE(list.DeleteItem(index)) << index;
    }
    EXPECT_EQ(list.GetItemText(0, 7), "");

    countsSeen.clear();
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemText(0), "B");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetCount(), 0);
    // Deleting A leaves 2 items. DeleteAllItems then announces once for the whole list, so the
    // counts are 2, 0 and not 2, 1, 0.
    EXPECT_EQ(countsSeen, (std::vector<WInt>{2, 0}));
}

TEST_F(ListViewTest, StatesAndTheSelectedCountFollowCodeAndClicks)
{
    AddItems(4);
    // Starting at -1 searches from the first item on, and a result of -1 means that none has the
    // state.
    EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), -1);
    // The third argument is the mask of bits to change and the second gives their new values, so 0
    // with the mask Selected takes the selection away.
    list.SetItemState(0, WListView::Selected, WListView::Selected);
    list.SetItemState(2, WListView::Selected, WListView::Selected);
    EXPECT_EQ(list.GetSelectedCount(), 2);
    EXPECT_EQ(list.GetItemState(2, WListView::Selected), WListView::Selected);
    EXPECT_EQ(list.GetItemState(1, WListView::Selected), 0u);
    list.SetItemState(3, WListView::Focused, WListView::Focused);
    EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), 3);
    // Asks for both bits and gets Focused alone: setting the focus in code does not select the
    // item.
    EXPECT_EQ(list.GetItemState(3, WListView::Focused | WListView::Selected), WListView::Focused);
    // The search begins after the given index. Item 0 is selected itself, yet the answer is 2.
    EXPECT_EQ(list.GetNextItem(0, WListView::Selected), 2);

    // A plain click selects one item alone, Ctrl adds another.
    const auto selectedCountBecomes = [this](WInt count) {
        // Input sent through X reaches the list some time later, so the count is waited for and
        // not read at once.
        return GuiTest::WaitUntil([this, count] { return list.GetSelectedCount() == count; }, 2000);
    };
    // Items 0 and 2 are still selected from the calls above, so a count of 1 proves that the click
    // dropped both.
    XInput().MoveTo(ItemOnScreen(1)).Press().Release().Pause(100).Play();
    EXPECT_TRUE(selectedCountBecomes(1));
    EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), 1);
    XInput().KeyDown(XK_Control_L).MoveTo(ItemOnScreen(3)).Press().Release().KeyUp(XK_Control_L).Pause(100).Play();
    EXPECT_TRUE(selectedCountBecomes(2));
    EXPECT_EQ(list.GetItemState(3, WListView::Selected), WListView::Selected);
    XInput().MoveTo(ItemOnScreen(0)).Press().Release().Pause(100).Play();
    EXPECT_TRUE(selectedCountBecomes(1));
    EXPECT_EQ(list.GetItemState(0, WListView::Selected), WListView::Selected);
    EXPECT_EQ(NativeList()->GetSelectedItemCount(), 1);

    list.SetItemState(1, WListView::Selected, WListView::Selected);
    list.SetItemState(3, WListView::Selected, WListView::Selected);
    ASSERT_EQ(list.GetSelectedCount(), 3);
    // Items 0, 1 and 3 are selected. Deleting 1 lowers the count to 2 and moves item 3 to index 2,
    // which is why the selection is cleared at 0 and 2 below.
    list.DeleteItem(1);
    EXPECT_EQ(list.GetSelectedCount(), 2);
    list.SetItemState(0, 0, WListView::Selected);
    list.SetItemState(2, 0, WListView::Selected);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    EXPECT_EQ(list.GetNextItem(-1, WListView::Selected), -1);
}

TEST_F(ListViewTest, ViewsSwitchAndTheReportKeepsItsColumns)
{
    AddItems(2);
    list.SetItemText(1, "Random", 2);
    // Report comes last, so the column checks after the loop run in the view that shows columns.
    for (WInt view : {WListView::SmallIcons, WListView::LargeIcons, WListView::List, WListView::Report}) {
        EXPECT_TRUE(list.SetView(view)) << view;
        EXPECT_EQ(list.GetView(), view);
    }
    EXPECT_EQ(NativeList()->GetColumnCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 2), "Random");
    // A view that is refused leaves the current one in place.
    EXPECT_FALSE(list.SetView(4));
    EXPECT_EQ(list.GetView(), WListView::Report);
}

TEST_F(ListViewTest, ImageListsAreSharedNotOwned)
{
    WImageList large;
    WImageList small;
    ASSERT_TRUE(large.Create(32, 32, 1, 10, 5));
    ASSERT_TRUE(small.Create(16, 16, 1, 10, 5));
    // An image list that has been created refuses a second Create.
    EXPECT_FALSE(small.Create(16, 16));
    for (int id : {100, 110}) {
        const WIcon icon(id, &UiTestResources());
        EXPECT_GE(large.AddIcon(icon), 0);
        EXPECT_GE(small.AddIcon(icon), 0);
    }
    // An icon that cannot be loaded adds nothing: large still counts 2 at the end of the test.
    EXPECT_EQ(large.AddIcon(WIcon(4242, &UiTestResources())), -1);
    EXPECT_EQ(small.GetCount(), 2);
    EXPECT_TRUE(list.SetImageList(&large, 0));
    EXPECT_TRUE(list.SetImageList(&small, 1));
    // The native list points to the very same image list objects, not to copies, so they must
    // outlive its use of them.
    EXPECT_EQ(NativeList()->GetImageList(wxIMAGE_LIST_NORMAL), large.GetNative());
    EXPECT_EQ(NativeList()->GetImageList(wxIMAGE_LIST_SMALL), small.GetNative());
    int width = 0;
    int height = 0;
    small.GetNative()->GetSize(1, width, height);
    EXPECT_EQ(wxSize(width, height), wxSize(16, 16));
    AddItems(1);
    list.SetView(WListView::SmallIcons);
    GuiTest::Pump();
    // The list goes first; the image lists stay the caller's.
    list.Destroy();
    EXPECT_EQ(large.GetCount(), 2);
}

// The list with the program's two image sizes and items of names of different widths, items 1
// and 3 selected, in each of its views.
class ListViewsTest : public ListViewTest {
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        ASSERT_TRUE(large.Create(32, 32, 1, 10, 5));
        ASSERT_TRUE(small.Create(16, 16, 1, 10, 5));
        large.AddIcon(WIcon(100, &UiTestResources()));
        small.AddIcon(WIcon(100, &UiTestResources()));
        list.SetImageList(&large, 0);
        list.SetImageList(&small, 1);
        AddItems(4);
        // The names become A, BB, C and DDD, so a text drawn at the wrong item tends to show by
        // its width.
        list.SetItemText(1, "BB");
        list.SetItemText(3, "DDD");
        list.SetItemState(1, WListView::Selected, WListView::Selected);
        list.SetItemState(3, WListView::Selected, WListView::Selected);
    }

    struct ViewCase {
        WInt view;
        const char* name;
        bool largeIcons;
        // Large and small icons put the label below the icon, the list and the report beside it.
        bool labelBelow;
    };
    static constexpr ViewCase views[] = {{WListView::LargeIcons, "Large Icons", true, true},
                                         {WListView::SmallIcons, "Small Icons", false, true},
                                         {WListView::List, "List", false, false},
                                         {WListView::Report, "Report", false, false}};

    wxImage IconOf(const ViewCase& view) const
    {
        // Index 0 is the icon added in SetUp, taken from the list of the size that this view
        // draws.
        return (view.largeIcons ? large : small).GetNative()->GetBitmap(0).ConvertToImage();
    }

    // Switches the view before taking the pictures. They hold only until the view, the items or
    // their states change again.
    std::vector<ListItemPicture> ShowView(const ViewCase& view)
    {
        list.SetView(view.view);
        return ListItemPicture::OfEveryItemOnceDrawn(NativeList(), IconOf(view));
    }

    wxSize TextExtentOf(WInt item) const { return NativeList()->GetTextExtent(NativeList()->GetItemText(item)); }

    WImageList large;
    WImageList small;
};

TEST_F(ListViewsTest, EveryViewDrawsEachItemApartWithItsIconNameAndSelection)
{
    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        const std::vector<ListItemPicture> pictures = ShowView(view);
        ASSERT_EQ(pictures.size(), 4u);
        const wxSize ink = ListItemPicture::InkOf(NativeList(), IconOf(view));
        for (WInt item = 0; item < 4; ++item) {
            SCOPED_TRACE(item);
            const ListItemPicture& picture = pictures[item];
            EXPECT_EQ(picture.icon.GetSize(), ink);
            // Allows two pixels, as the ink of a text and its measured extent need not agree
            // exactly.
            EXPECT_LE(std::abs(picture.text.width - TextExtentOf(item).x), 2) << picture.text.width;
            if (view.labelBelow)
                EXPECT_GE(picture.text.y, picture.icon.GetBottom());
            else
                EXPECT_GE(picture.text.x, picture.icon.GetRight());
            const bool selected = item == 1 || item == 3;
            if (selected)
                EXPECT_GT(picture.textHighlight, 0.2);
            else
                EXPECT_EQ(picture.textHighlight, 0);
            // Compares with the items before this one only, so each of the six pairs is checked
            // once.
            for (WInt other = 0; other < item; ++other) {
                EXPECT_FALSE(picture.icon.Intersects(pictures[other].icon)) << other;
                EXPECT_FALSE(picture.text.Intersects(pictures[other].text)) << other;
            }
        }
    }
}

TEST_F(ListViewsTest, ColumnTextsSelectionAndFocusOutliveEveryView)
{
    list.SetItemText(1, "[2x2]", 1);
    // The focus goes to item 2 while 1 and 3 are selected, so a view switch that mixed up the two
    // states would be noticed.
    list.SetItemState(2, WListView::Focused, WListView::Focused);
    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        list.SetView(view.view);
        // Items added and changed in a view that shows no columns keep their column texts.
        const WInt added = list.AddItem("New");
        ASSERT_GE(added, 0);
        EXPECT_TRUE(list.SetItemText(added, "[3x1]", 1));
        EXPECT_TRUE(list.SetItemText(added, "Random", 2));
        EXPECT_TRUE(list.SetItemText(0, "Zeros", 2));
        EXPECT_EQ(list.GetItemText(added, 1), "[3x1]");
        EXPECT_EQ(list.GetItemText(added, 2), "Random");
        EXPECT_EQ(list.GetItemText(0, 2), "Zeros");
        // The added item is not selected, so the count stays at the two from SetUp.
        EXPECT_EQ(list.GetSelectedCount(), 2);
        EXPECT_EQ(NativeList()->GetSelectedItemCount(), 2);
        EXPECT_EQ(list.GetItemState(3, WListView::Selected), WListView::Selected);
        EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), 2);
        // Each round ends with the four items it began with; that is also why Last gets index 4
        // after the loop.
        ASSERT_TRUE(list.DeleteItem(added));
    }
    list.AddItem("Last");
    list.SetItemText(4, "Identity", 2);
    // Goes through a view without columns and back, then asks the native list, which must have the
    // column texts again.
    list.SetView(WListView::SmallIcons);
    list.SetView(WListView::Report);
    EXPECT_EQ(NativeList()->GetItemText(1, 1), "[2x2]");
    EXPECT_EQ(NativeList()->GetItemText(0, 2), "Zeros");
    EXPECT_EQ(NativeList()->GetItemText(4, 2), "Identity");
}

TEST_F(ListViewsTest, AClickSelectsAndASecondClickRenamesTheItemUnderThePointerInEveryView)
{
    std::vector<WListViewLabelEditData> ended;
    Listener edits{[&ended](WObject*, WEventData* data) {
        // Keeps a copy, as the event's data need not outlive the handler.
        ended.push_back(*static_cast<WListViewLabelEditData*>(data));
        return false;
    }};
    edits.To(list, EndLabelEditEvent);
    for (const ViewCase& view : views) {
        SCOPED_TRACE(view.name);
        const std::vector<ListItemPicture> pictures = ShowView(view);
        ASSERT_EQ(pictures.size(), 4u);
        // The middle of the label in screen coordinates: a text at 40, 60 of size 20 by 12 is
        // clicked at 50, 66.
        const wxPoint label = pictures[2].text.GetPosition() + pictures[2].text.GetSize() / 2;
        XInput().MoveTo(label).Press().Release().Play();
        // Items 1 and 3 were selected, so a count of 1 means that the click has been handled.
        ASSERT_TRUE(GuiTest::WaitUntil([this] { return list.GetSelectedCount() == 1; }, 2000));
        EXPECT_EQ(list.GetItemState(2, WListView::Selected), WListView::Selected);
        EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), 2);
        // Slower than a double click.
        const int doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
        // A metric of 400 gives a pause of 600. Where the system has none, GetMetric answers -1
        // and the pause is 250 + 200 = 450. The pointer still rests on the label, so no move is
        // needed.
        XInput().Pause(std::max(doubleClick, 250) + 200).Press().Release().Play();
        ASSERT_TRUE(GuiTest::WaitUntil([this] { return NativeList()->GetEditControl() != nullptr; }, 3000));
        const wxWindow* editor = NativeList()->GetEditControl();
        EXPECT_TRUE(editor->GetScreenRect().Intersects(pictures[2].text)) << editor->GetScreenRect().x;
        UserInput::Key(frame, GDK_KEY_Escape);
        ASSERT_TRUE(GuiTest::WaitUntil([this] { return NativeList()->GetEditControl() == nullptr; }));
        ASSERT_FALSE(ended.empty());
        // The vector grows from view to view, so this round's edit is the last element.
        EXPECT_EQ(ended.back().index, 2);
        // As before, without the focus frame, which the pictures would count as text.
        list.SetItemState(1, WListView::Selected, WListView::Selected);
        // The value 0 under a mask of both bits clears selection and focus in one call.
        list.SetItemState(2, 0, WListView::Selected | WListView::Focused);
        list.SetItemState(3, WListView::Selected, WListView::Selected);
    }
}

class LabelEditTest : public ListViewTest {
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        // Makes Esc press quit whenever no label edit takes the key; quitClicks shows which of the
        // two had it.
        quit.SetCancel(true);
        AddItems(2);
        edits.To(list, EndLabelEditEvent);
    }

    // Null while no label is being edited.
    wxTextCtrl* Editor() const { return NativeList()->GetEditControl(); }

    std::vector<WListViewLabelEditData> ended;
    // The answer of the handler: true makes the list drop the typed label.
    WBool refuse = false;
    Listener edits{[this](WObject*, WEventData* data) {
        // The check below relies on the item still having the name AddItems gave it: index 1
        // expects 'A' + 1, which is B.
        auto* edit = static_cast<WListViewLabelEditData*>(data);
        // The typed label is not applied yet.
        EXPECT_EQ(list.GetItemText(edit->index), std::string(1, static_cast<char>('A' + edit->index)));
        ended.push_back(*edit);
        return refuse;
    }};
};

TEST_F(LabelEditTest, EnterAppliesTheTypedLabelAfterTheEvent)
{
    ASSERT_TRUE(list.EditLabel(1));
    ASSERT_NE(Editor(), nullptr);
    // With the old label selected, typing replaces it instead of adding to it.
    Editor()->SelectAll();
    UserInput::Type(frame, "Pivot");
    // Cleared just before Enter, so the changes seen afterwards come from ending the edit and not
    // from opening it or typing.
    countsSeen.clear();
    UserInput::Key(frame, GDK_KEY_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !ended.empty(); }));
    EXPECT_EQ(ended[0].index, 1);
    EXPECT_EQ(ended[0].text, "Pivot");
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(1), "Pivot");
    EXPECT_FALSE(countsSeen.empty());
    // Enter ended the edit alone; the form still has its window.
    EXPECT_TRUE(form.GetNative());
}

TEST_F(LabelEditTest, EscEndsOnlyTheEditAndChangesNothing)
{
    ASSERT_TRUE(list.EditLabel(0));
    Editor()->SelectAll();
    UserInput::Type(frame, "Gone");
    UserInput::Key(frame, GDK_KEY_Escape);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !ended.empty(); }));
    EXPECT_TRUE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(0), "A");
    EXPECT_EQ(quitClicks, 0);
    // The event may come before the edit box is gone, and an Esc sent too soon could still go to
    // the box. The result is left unchecked because the click count below decides.
    GuiTest::WaitUntil([this] { return Editor() == nullptr; });
    // The form's own Esc works again once the edit is over.
    UserInput::Key(frame, GDK_KEY_Escape);
    EXPECT_EQ(quitClicks, 1);
}

TEST_F(LabelEditTest, AHandlerThatAnswersTrueKeepsTheOldLabel)
{
    refuse = true;
    ASSERT_TRUE(list.EditLabel(0));
    Editor()->SelectAll();
    UserInput::Type(frame, "Kept");
    UserInput::Key(frame, GDK_KEY_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !ended.empty(); }));
    // The event carries the typed text even though the list goes on to keep A.
    EXPECT_EQ(ended[0].text, "Kept");
    EXPECT_EQ(list.GetItemText(0), "A");
}

TEST_F(LabelEditTest, FocusElsewhereAcceptsTheEdit)
{
    ASSERT_TRUE(list.EditLabel(0));
    Editor()->SelectAll();
    UserInput::Type(frame, "Moved");
    plain.SetFocus();
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !ended.empty(); }));
    // Runs on for a while so that a second end of the same edit would be caught by the size check.
    GuiTest::PumpFor(100);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(0), "Moved");
    EXPECT_FALSE(list.EditLabel(5));
}

void ShowMessageOver(WWindow& owner)
{
    // Must be set up before Message, which blocks until the script has clicked OK.
    ModalScript script({ModalScript::ClickButton("OK")});
    WMessageBox::Message(&owner, "Over the form", "Modal");
    EXPECT_EQ(script.Seen(), 1);
    // Lets the focus changes that follow the closing be handled before the caller looks.
    GuiTest::PumpFor(50);
}

// A modal window takes the focus from the edit box, which accepts the edit and goes; the list
// it edited in has the focus once the modal window has closed.
TEST_F(LabelEditTest, AModalWindowAcceptsTheEditAndGivesTheListTheFocusAfterIt)
{
    ASSERT_TRUE(list.EditLabel(1));
    Editor()->SelectAll();
    UserInput::Type(frame, "Kept");
    ShowMessageOver(form);
    // Needs no waiting, since the events were already handled while the message box was open and
    // in the pumping after it.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(1), "Kept");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(GuiTest::HasKeyFocus(NativeList()));
}

using ModalFocusTest = MainPartsFixture;

TEST_F(ModalFocusTest, TheControlThatHadTheFocusHasItAgainAfterAModalWindow)
{
    // The element type is spelled out because pointers to different control classes have no common
    // type to deduce. The focus starts on a different control in each round.
    for (WWindow* control : std::initializer_list<WWindow*>{&plain, &list, &first}) {
        control->SetFocus();
        GuiTest::PumpFor(20);
        // Without the focus before the box opens, finding it there afterwards would say nothing
        // about its return.
        ASSERT_TRUE(GuiTest::HasKeyFocus(control->GetNative()));
        ShowMessageOver(form);
        EXPECT_TRUE(GuiTest::HasKeyFocus(control->GetNative())) << control->GetNative()->GetId();
    }
}

} // namespace
