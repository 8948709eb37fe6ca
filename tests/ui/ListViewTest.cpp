#include "MainPartsFixture.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"
#include "platform/core/events/WListViewLabelEditData.hpp"
#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/images/WImageList.hpp"
#include "platform/ui/toolkit/NativeImageList.hpp"

#include <X11/keysym.h>
#include <gdk/gdkkeysyms.h>
#include <wx/imaglist.h>
#include <wx/textctrl.h>

namespace {

class ListViewTest : public MainPartsFixture {
protected:
    void SetUp() override
    {
        MainPartsFixture::SetUp();
        list.AddColumn("Name", 60);
        list.AddColumn("Size", 40);
        list.AddColumn("Comments", 60);
        changes.To(list, ChangeEvent);
    }

    // The count the list gave at each of its changes.
    std::vector<WInt> countsSeen;
    Listener changes{[this](WObject*, WEventData*) { return countsSeen.push_back(list.GetCount()), false; }};
};

TEST_F(ListViewTest, ItemsHoldTextsAndDataAndEveryChangeIsAnnounced)
{
    EXPECT_EQ(list.AddItem("A", 0, -1, -1, &letters[0]), 0);
    EXPECT_EQ(list.AddItem("C", 0, -1, -1, &letters[2]), 1);
    EXPECT_EQ(list.AddItem("B", 0, -1, 1, &letters[1]), 1);
    EXPECT_EQ(countsSeen, (std::vector<WInt>{1, 2, 3}));
    EXPECT_EQ(list.GetItemText(1), "B");
    EXPECT_EQ(list.GetItemData(2), &letters[2]);

    countsSeen.clear();
    EXPECT_TRUE(list.SetItemText(1, "[6x1]", 1));
    EXPECT_TRUE(list.SetItemText(1, "Test Vector", 2));
    EXPECT_TRUE(list.SetItemData(1, &letters[5]));
    EXPECT_EQ(countsSeen.size(), 3u);
    EXPECT_EQ(list.GetItemText(1, 1), "[6x1]");
    EXPECT_EQ(list.GetItemText(1, 2), "Test Vector");
    EXPECT_EQ(list.GetItemData(1), &letters[5]);

    // Indices that designate no item.
    for (WInt index : {-1, 3, 1000}) {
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
    EXPECT_EQ(countsSeen, (std::vector<WInt>{2, 0}));
}

TEST_F(ListViewTest, StatesAndTheSelectedCountFollowCodeAndClicks)
{
    AddItems(4);
    EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), -1);
    list.SetItemState(0, WListView::Selected, WListView::Selected);
    list.SetItemState(2, WListView::Selected, WListView::Selected);
    EXPECT_EQ(list.GetSelectedCount(), 2);
    EXPECT_EQ(list.GetItemState(2, WListView::Selected), WListView::Selected);
    EXPECT_EQ(list.GetItemState(1, WListView::Selected), 0u);
    list.SetItemState(3, WListView::Focused, WListView::Focused);
    EXPECT_EQ(list.GetNextItem(-1, WListView::Focused), 3);
    EXPECT_EQ(list.GetItemState(3, WListView::Focused | WListView::Selected), WListView::Focused);
    EXPECT_EQ(list.GetNextItem(0, WListView::Selected), 2);

    // A plain click selects one item alone, Ctrl adds another.
    const auto selectedCountBecomes = [this](WInt count) {
        return GuiTest::WaitUntil([this, count] { return list.GetSelectedCount() == count; }, 2000);
    };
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
    for (WInt view : {WListView::SmallIcons, WListView::LargeIcons, WListView::List, WListView::Report}) {
        EXPECT_TRUE(list.SetView(view)) << view;
        EXPECT_EQ(list.GetView(), view);
    }
    EXPECT_EQ(NativeList()->GetColumnCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 2), "Random");
    EXPECT_FALSE(list.SetView(4));
    EXPECT_EQ(list.GetView(), WListView::Report);
}

TEST_F(ListViewTest, ImageListsAreSharedNotOwned)
{
    WImageList large;
    WImageList small;
    ASSERT_TRUE(large.Create(32, 32, 1, 10, 5));
    ASSERT_TRUE(small.Create(16, 16, 1, 10, 5));
    EXPECT_FALSE(small.Create(16, 16));
    for (int id : {100, 110}) {
        const WIcon icon(id, &UiTestResources());
        EXPECT_GE(large.AddIcon(icon), 0);
        EXPECT_GE(small.AddIcon(icon), 0);
    }
    EXPECT_EQ(large.AddIcon(WIcon(4242, &UiTestResources())), -1);
    EXPECT_EQ(small.GetCount(), 2);
    EXPECT_TRUE(list.SetImageList(&large, 0));
    EXPECT_TRUE(list.SetImageList(&small, 1));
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

class LabelEditTest : public ListViewTest {
protected:
    void SetUp() override
    {
        ListViewTest::SetUp();
        quit.SetCancel(true);
        AddItems(2);
        edits.To(list, EndLabelEditEvent);
    }

    wxTextCtrl* Editor() const { return NativeList()->GetEditControl(); }

    std::vector<WListViewLabelEditData> ended;
    WBool refuse = false;
    Listener edits{[this](WObject*, WEventData* data) {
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
    Editor()->SelectAll();
    UserInput::Type(frame, "Pivot");
    countsSeen.clear();
    UserInput::Key(frame, GDK_KEY_Return);
    ASSERT_TRUE(GuiTest::WaitUntil([this] { return !ended.empty(); }));
    EXPECT_EQ(ended[0].index, 1);
    EXPECT_EQ(ended[0].text, "Pivot");
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(1), "Pivot");
    EXPECT_FALSE(countsSeen.empty());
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
    GuiTest::PumpFor(100);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].cancelled);
    EXPECT_EQ(list.GetItemText(0), "Moved");
    EXPECT_FALSE(list.EditLabel(5));
}

} // namespace
