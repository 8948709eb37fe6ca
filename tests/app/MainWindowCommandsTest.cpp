/*
 * Drives the main window with pointer and key input and checks what its commands do to the matrix
 * list, the two operand slots with their boxes, the status bar and the dialogs. The fixture's
 * helpers play pointer actions and menu choices through XInput, while PressKey hands a key
 * straight to the window. Commands take effect as events are pumped, so a test gives its input,
 * waits with Eventually and then asserts. Where a command opens a modal dialog, a ModalScript must
 * exist before the input is given and live until its steps have run.
 */
#include "ListItemPicture.hpp"
#include "MainWindowTest.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"

#include "app/ApplicationClass.hpp"
#include "platform/ui/controls/WStatusBar.hpp"
#include "platform/ui/menus/WMenuItem.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <X11/keysym.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A popup-menu choice as keys: Down moves through the items of the menu that is open, Right
// opens the sub-menu on its first item, Return chooses.
struct MenuPath {
    int downsInPopup;
    // Counted from the sub-menu's first item, where Right already stands, so 0 chooses that item.
    // Ignored unless subMenu is set.
    int downsInSubMenu;
    bool subMenu;
};

constexpr MenuPath newZero{1, 0, true};
// Played as Down, Right, Down, Down, Return: two Downs below the first item of the sub-menu that
// newZero also uses.
constexpr MenuPath newRandom{1, 2, true};
constexpr MenuPath viewSmallIcons{2, 0, true};
constexpr MenuPath selectInvert{3, 2, true};
constexpr MenuPath operatorsDivide{4, 3, true};
constexpr MenuPath operatorsTranspose{4, 4, true};
constexpr MenuPath operatorsInvert{4, 5, true};
// Without a sub-menu, Return follows the seven Downs directly.
constexpr MenuPath properties{7, 0, false};

// The list's views by the keys that choose them, and the image size each shows.
struct ViewByKey {
    unsigned long key;
    WInt view;
    const char* name;
    // The side of the square icon in pixels, which IconOf checks against the image list.
    int imageSize;
};
// The tests walk the views in this order within one window, so each view is entered from the one
// before it, and whatever a pass leaves selected or in a slot is still there in the next.
constexpr ViewByKey viewsByKey[] = {{XK_F6, WListView::LargeIcons, "Large Icons", 32},
                                    {XK_F5, WListView::SmallIcons, "Small Icons", 16},
                                    {XK_F7, WListView::List, "List", 16},
                                    {XK_F8, WListView::Report, "Report", 16}};

// Adds the input and inspection helpers that the tests below share. A failed ASSERT inside a
// helper returns from that helper alone; the test that called it goes on.
class MainWindowCommands : public MainWindowTest {
protected:
    // The native control behind the wrapper, for what the tests read from wxWidgets itself: style
    // flags, column texts, item rectangles, image lists and the open edit control.
    wxListCtrl* ListNative() const { return dynamic_cast<wxListCtrl*>(Native(form->lv_1)); }

    // Right-clicks the list below its items and chooses from the popup menu with the keys.
    void ChooseFromPopup(const MenuPath& path)
    {
        wxWindow* list = Native(form->lv_1);
        // Eight pixels above the lower edge, half way across: a client area of 400 by 200 gives
        // {200, 192}. The rows must end above that point, since a right-click on an item makes the
        // popup act on that item instead of the present selection.
        const wxSize size = list->GetClientSize();
        ChooseFromPopupAt(XInput::OnScreen(list, {size.x / 2, size.y - 8}), path);
    }

    // Right-clicks a point of the screen and chooses from the popup menu with the keys.
    void ChooseFromPopupAt(const wxPoint& point, const MenuPath& path)
    {
        XInput input;
        // Button 3 is the right button. The pause gives the menu time to open before the first
        // Down arrives.
        input.MoveTo(point).Press(3).Release(3).Pause(300);
        for (int i = 0; i < path.downsInPopup; ++i)
            input.Key(XK_Down);
        if (path.subMenu) {
            // The sub-menu needs its own moment to open, or the Downs would move through the
            // parent menu.
            input.Key(XK_Right).Pause(200);
            for (int i = 0; i < path.downsInSubMenu; ++i)
                input.Key(XK_Down);
        }
        input.Key(XK_Return).Pause(100);
        ASSERT_TRUE(input.Play());
        // Lets the chosen command's events be handled before the caller looks at the result.
        GuiTest::PumpFor(50);
    }

    // A key pressed in the main window, with modifier keys held (X key symbols, which are GDK's
    // key values), as GDK hands the display's key events to the window.
    void PressKey(unsigned long keySymbol, std::vector<unsigned long> modifiers = {})
    {
        // Builds the modifier mask that a key event carries: XK_Control_L and XK_Alt_L together
        // give GDK_CONTROL_MASK | GDK_MOD1_MASK. A symbol other than these two counts as Shift, so
        // callers name Control and Alt by their left-hand keys.
        unsigned state = 0;
        for (unsigned long modifier : modifiers)
            state |= modifier == XK_Control_L ? GDK_CONTROL_MASK
                     : modifier == XK_Alt_L   ? GDK_MOD1_MASK
                                              : GDK_SHIFT_MASK;
        UserInput::Key(TopLevel(), static_cast<unsigned>(keySymbol), state);
    }

    // A pointer click in the middle of a control.
    void ClickOn(const WWindow* control)
    {
        // The click may open a modal dialog while events are pumped here, so a script that is to
        // answer it has to be made before this call.
        XInput input;
        input.MoveTo(CentreOnScreen(Native(control))).Press().Release().Pause(50);
        ASSERT_TRUE(input.Play());
        GuiTest::PumpFor(20);
    }

    // Adds to the selection and never clears it: Select({1}) with item 0 selected leaves both
    // selected. The mask is Selected alone, so the focused item stays as it was.
    void Select(std::initializer_list<WInt> items)
    {
        for (WInt i : items)
            form->lv_1->SetItemState(i, WListView::Selected, WListView::Selected);
    }

    // One flag for each item in list order, so comparing with a literal vector checks the number
    // of items as well.
    std::vector<bool> Selection() const
    {
        std::vector<bool> selected;
        for (WInt i = 0; i < form->lv_1->GetCount(); ++i)
            selected.push_back(form->lv_1->GetItemState(i, WListView::Selected) != 0);
        return selected;
    }

    // The names in list order; a comparison with it covers count, order and text at once.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (WInt i = 0; i < form->lv_1->GetCount(); ++i)
            names.push_back(NameAt(i));
        return names;
    }

    // Screen position of the middle of an item's label.
    wxPoint ItemOnScreen(WInt index) const
    {
        wxRect rect;
        // EXPECT rather than ASSERT, because an ASSERT can stand only in a function that returns
        // void.
        EXPECT_TRUE(ListNative()->GetItemRect(index, rect, wxLIST_RECT_LABEL));
        // Ten pixels in from the left edge keeps the point on the item even when its name is a
        // single letter.
        return XInput::OnScreen(ListNative(), {rect.x + 10, rect.y + rect.height / 2});
    }

    // Screen position of a point on an item's name, past its icon.
    wxPoint LabelTextOnScreen(WInt index) const
    {
        // wxWidgets gives sub-item rectangles meaning in the report view only, so use this while
        // the list shows its report.
        wxRect label;
        EXPECT_TRUE(ListNative()->GetSubItemRect(index, 0, label, wxLIST_RECT_LABEL));
        return XInput::OnScreen(ListNative(), {label.x + 4, label.y + label.height / 2});
    }

    // A pointer drag, a few pixels on the spot first, as a hand that starts a drag does.
    static void DragBetween(const wxPoint& from, const wxPoint& to)
    {
        XInput input;
        input.MoveTo(from).Press();
        // Moves 2, 4, 6 and 8 pixels to the right with the button down, so the drag has begun
        // before the long way to the target starts.
        for (int step = 1; step <= 4; ++step)
            input.MoveTo(from + wxPoint(2 * step, 0));
        // Arrives two pixels below the target point and then moves onto it, so the target sees
        // motion over itself before the release. The pauses leave time for the target to answer
        // and for the drop to be handled.
        input.GlideTo(to + wxPoint(0, 2)).GlideTo(to).Pause(150).Release().Pause(200);
        ASSERT_TRUE(input.Play());
    }

    // Takes the item by its label and lets go over the centre of the target control.
    void DragItemOnto(WInt index, const WWindow* target)
    {
        DragBetween(ItemOnScreen(index), CentreOnScreen(Native(target)));
    }

    // Defined further down, after PlayKeys and EscapeViewer, which it calls.
    void ViewFromTheRenameAndGoOnWithKeys();

    // Chooses the view by its key and waits until the list has drawn every item in it.
    std::vector<ListItemPicture> ShowView(const ViewByKey& view)
    {
        PressKey(view.key);
        Eventually([&] { return form->lv_1->GetView() == view.view; });
        // Repeats the awaited condition on purpose: if the wait ran out, this reports the view
        // that was found.
        EXPECT_EQ(form->lv_1->GetView(), view.view);
        // Pictures come in item order, so pictures[i] belongs to list item i. A caller checks the
        // size before it indexes them.
        return ListItemPicture::OfEveryItemOnceDrawn(ListNative(), IconOf(view));
    }

    // The matrices' icon in the image list that the view shows.
    wxImage IconOf(const ViewByKey& view) const
    {
        // The large icons have an image list of their own; the other three views share the small
        // one.
        const int which = view.view == WListView::LargeIcons ? wxIMAGE_LIST_NORMAL : wxIMAGE_LIST_SMALL;
        const wxImage icon = ListNative()->GetImageList(which)->GetBitmap(0).ConvertToImage();
        EXPECT_EQ(icon.GetSize(), wxSize(view.imageSize, view.imageSize));
        return icon;
    }

    // Halves are whole pixels: a rectangle at {10, 20} of size 32 by 16 has its middle at {26,
    // 28}.
    static wxPoint Middle(const wxRect& rect) { return rect.GetPosition() + rect.GetSize() / 2; }
};

// A modal step for the viewer/editor: notes the name it shows and cancels it.
ModalScript::Step NoteViewerName(std::vector<std::string>& names)
{
    // Holds a reference to the caller's vector, which must therefore outlive the script. The name
    // is read before Cancel, since the viewer's controls go away with it. Control 105 must be a
    // text box, as the cast is unchecked.
    return [&names](wxWindow* viewer) {
        names.push_back(static_cast<wxTextCtrl*>(GuiTest::Control(viewer, 105))->GetValue().utf8_string());
        ModalScript::ClickButton("Cancel")(viewer);
    };
}

TEST_F(MainWindowCommands, SelectInvertFromThePopupTogglesEveryItemAndFocusesTheList)
{
    for (int i = 0; i < 4; ++i)
        List(2, 2);
    Select({0, 2});
    // The focus starts in an operand box, so finding it on the list at the end shows that it has
    // moved.
    Native(form->textb_A)->SetFocus();
    ChooseFromPopup(selectInvert);
    // The result of this wait is not used; the EXPECT after it reports the selection actually
    // reached if time ran out. The other tests follow the same pattern.
    Eventually([&] { return Selection() == std::vector<bool>{false, true, false, true}; });
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, true}));
    const wxWindow* focus = wxWindow::FindFocus();
    // wxListCtrl may give the focus to an inner child window that draws the rows, so a child of
    // the list counts too.
    EXPECT_TRUE(focus && (focus == Native(form->lv_1) || focus->GetParent() == Native(form->lv_1)))
        << "the list has the keyboard focus";
}

TEST_F(MainWindowCommands, SelectAllAndNoneByTheirKeys)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    // One item selected tells the commands apart: inverting would give true, false, true, while
    // selecting all must give three times true.
    Select({1});
    PressKey(XK_a, {XK_Control_L});
    Eventually([&] { return Selection() == std::vector<bool>{true, true, true}; });
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true}));
    PressKey(XK_n, {XK_Control_L});
    Eventually([&] { return Selection() == std::vector<bool>{false, false, false}; });
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false}));
    // Starts from the empty selection that Ctrl+N left, so inverting selects all three; a mixed
    // selection is inverted by way of the popup in the test above.
    PressKey(XK_i, {XK_Control_L});
    Eventually([&] { return Selection() == std::vector<bool>{true, true, true}; });
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true}));
}

TEST_F(MainWindowCommands, ViewCommandsMoveTheOneCheckMarkAndSwitchTheView)
{
    List(2, 2);
    // The first change is made through the menu and the later ones by key, so both ways to the
    // command are used on one window.
    ChooseFromPopup(viewSmallIcons);
    Eventually([&] { return form->lv_1->GetView() == WListView::SmallIcons; });
    EXPECT_TRUE(ListNative()->HasFlag(wxLC_SMALL_ICON));
    EXPECT_EQ(form->lv_1->GetView(), WListView::SmallIcons);

    struct ByKey {
        unsigned long key;
        WInt view;
        long style;
    };
    // Neighbours in this list differ, and the first differs from the small icons chosen above, so
    // no wait can be satisfied by the view left from the step before.
    for (const ByKey& by :
         {ByKey{XK_F6, WListView::LargeIcons, wxLC_ICON}, ByKey{XK_F7, WListView::List, wxLC_LIST},
          ByKey{XK_F8, WListView::Report, wxLC_REPORT}, ByKey{XK_F5, WListView::SmallIcons, wxLC_SMALL_ICON}}) {
        PressKey(by.key);
        Eventually([&] { return form->lv_1->GetView() == by.view; });
        EXPECT_EQ(form->lv_1->GetView(), by.view) << by.key;
        EXPECT_TRUE(ListNative()->HasFlag(by.style)) << by.key;
        const std::vector<bool> checks = {form->itemSmallIcons->GetChecked(), form->itemLargeIcons->GetChecked(),
                                          form->itemList->GetChecked(), form->itemReport->GetChecked()};
        // The same order as checks: small icons, large icons, list, report. For the list view the
        // result is false, false, true, false, and comparing all four shows that the previous mark
        // has gone.
        std::vector<bool> expected(4, false);
        expected[by.view == WListView::SmallIcons   ? 0
                 : by.view == WListView::LargeIcons ? 1
                 : by.view == WListView::List       ? 2
                                                    : 3] = true;
        EXPECT_EQ(checks, expected) << by.key;
    }
}

TEST_F(MainWindowCommands, EachViewShowsEveryMatrixApartWithItsIconNameAndSelection)
{
    List(2, 2);
    List(2, 2);
    List(2, 2, "", "Random");
    for (const ViewByKey& view : viewsByKey) {
        SCOPED_TRACE(view.name);
        // Select only adds, so this relies on the end of the previous pass having cleared item 2;
        // item 1 is then the one selected item.
        Select({1});
        const std::vector<ListItemPicture> pictures = ShowView(view);
        ASSERT_EQ(pictures.size(), 3u);
        // The expected size is measured on the same icon by InkOf instead of being taken from
        // imageSize.
        const wxSize ink = ListItemPicture::InkOf(ListNative(), IconOf(view));
        for (WInt item = 0; item < 3; ++item) {
            SCOPED_TRACE(item);
            EXPECT_EQ(pictures[item].icon.GetSize(), ink);
            EXPECT_FALSE(pictures[item].text.IsEmpty());
            // The comparison must come out true for item 1 and false for items 0 and 2, so a
            // missing highlight fails as well as a superfluous one.
            EXPECT_EQ(pictures[item].textHighlight > 0.2, item == 1) << pictures[item].textHighlight;
            // Compares each pair once: item 1 with 0, then item 2 with 0 and 1.
            for (WInt other = 0; other < item; ++other)
                EXPECT_FALSE(pictures[item].icon.Intersects(pictures[other].icon)) << other;
        }
        // The popup and its Properties act on the item under the pointer.
        std::vector<std::string> shown;
        {
            // The inner block ends the script once its single step has been seen, so each view
            // gets a fresh one.
            ModalScript script({NoteViewerName(shown)});
            ChooseFromPopupAt(Middle(pictures[2].text), properties);
            Eventually([&] { return script.Seen() == 1; });
        }
        EXPECT_EQ(shown, std::vector<std::string>{"C"});
        // The right-click on C moved the selection there from B, which is why the viewer showed C
        // alone.
        EXPECT_EQ(Selection(), (std::vector<bool>{false, false, true}));
        EXPECT_EQ(CommentAt(2), "Random");
        // Without the focus frame, which the pictures would count as text.
        form->lv_1->SetItemState(2, 0, WListView::Selected | WListView::Focused);
    }
}

TEST_F(MainWindowCommands, ADragFromALaterMatrixInEachViewFillsTheOperandBox)
{
    List(2, 2);
    List(2, 2);
    List(2, 2);
    for (const ViewByKey& view : viewsByKey) {
        SCOPED_TRACE(view.name);
        const std::vector<ListItemPicture> pictures = ShowView(view);
        ASSERT_EQ(pictures.size(), 3u);
        // The first drag takes matrix B by its icon, the second takes C by its name, so both parts
        // of an item must be able to start one.
        DragBetween(Middle(pictures[1].icon), CentreOnScreen(Native(form->textb_B)));
        Eventually([&] { return form->secondSlot == 1; });
        EXPECT_EQ(form->secondSlot, 1);
        EXPECT_EQ(form->textb_B->GetText().Std(), "B");
        DragBetween(Middle(pictures[2].text), CentreOnScreen(Native(form->textb_A)));
        Eventually([&] { return form->firstSlot == 2; });
        EXPECT_EQ(form->firstSlot, 2);
        EXPECT_EQ(form->textb_A->GetText().Std(), "C");
        // Empties both slots, so that the waits in the next view cannot succeed on values left
        // from this one.
        SetOperands(-1, -1);
    }
}

// A fast hand: from the first matrix straight up to the first operand box in steps of 8 pixels,
// over the column header in the report, and out of the list at once in the other views.
TEST_F(MainWindowCommands, AQuickDragStraightUpFromTheFirstMatrixFillsTheFirstBox)
{
    List(2, 2);
    List(2, 2);
    const wxRect box = Native(form->textb_A)->GetScreenRect();
    for (const ViewByKey& view : viewsByKey) {
        SCOPED_TRACE(view.name);
        const std::vector<ListItemPicture> pictures = ShowView(view);
        ASSERT_EQ(pictures.size(), 2u);
        const wxPoint from = Middle(pictures[0].icon);
        // The pointer moves straight up, so the icon has to lie between the left and right edges
        // of the box for the path to meet it.
        ASSERT_TRUE(from.x > box.x && from.x < box.GetRight()) << from.x;
        // The distance from the icon to the middle of the box in steps of 8, rounded down. From y
        // 300 to a box at y 100 of height 20 it is 190 / 8 = 23 steps, which end at y 116, still
        // inside the box. The end always lies less than 8 pixels below the middle.
        const int steps = (from.y - box.y - box.height / 2) / 8;
        XInput input;
        input.MoveTo(from).Press();
        for (int step = 1; step <= steps; ++step)
            input.MoveTo(from - wxPoint(0, 8 * step));
        ASSERT_TRUE(input.Pause(150).Release().Pause(200).Play());
        Eventually([&] { return form->firstSlot == 0; });
        EXPECT_EQ(form->firstSlot, 0);
        EXPECT_EQ(form->textb_A->GetText().Std(), "A");
        // Slot 0 must be refilled by the next view's own drag, so it is emptied here.
        SetOperands(-1, -1);
    }
}

TEST_F(MainWindowCommands, ReportAfterSmallIconsBringsTheColumnsBack)
{
    // Two rows and three columns differ, so the size text also shows which of them comes first.
    List(2, 3, "A", "Zeros");
    ChooseFromPopup(viewSmallIcons);
    Eventually([&] { return form->lv_1->GetView() == WListView::SmallIcons; });
    PressKey(XK_F8);
    Eventually([&] { return form->lv_1->GetView() == WListView::Report; });
    ASSERT_TRUE(ListNative()->HasFlag(wxLC_REPORT));
    // Column 0 holds the name, 1 the size and 2 the comment. An exact count of three also catches
    // columns that were added a second time.
    EXPECT_EQ(ListNative()->GetColumnCount(), 3);
    EXPECT_EQ(ListNative()->GetItemText(0, 1), "[2x3]");
    EXPECT_EQ(ListNative()->GetItemText(0, 2), "Zeros");
}

TEST_F(MainWindowCommands, OperatorCommandsChooseTheirWord)
{
    struct ByKey {
        unsigned long key;
        const char* word;
    };
    // Each key leads to a different word, so a wait cannot pass on the word that the key before it
    // chose.
    for (const ByKey& by : {ByKey{XK_KP_Add, "add"}, ByKey{XK_KP_Subtract, "sub"}, ByKey{XK_KP_Multiply, "mul"}}) {
        PressKey(by.key);
        Eventually([&] { return form->combo_ops->GetText() == WString(by.word); });
        EXPECT_EQ(form->combo_ops->GetText().Std(), by.word);
    }
    struct ByMenu {
        MenuPath path;
        const char* word;
    };
    // The remaining three operators are taken from the popup, by 3, 4 and 5 Downs in the same
    // sub-menu.
    for (const ByMenu& by :
         {ByMenu{operatorsDivide, "div"}, ByMenu{operatorsTranspose, "xps"}, ByMenu{operatorsInvert, "inv"}}) {
        ChooseFromPopup(by.path);
        Eventually([&] { return form->combo_ops->GetText() == WString(by.word); });
        EXPECT_EQ(form->combo_ops->GetText().Std(), by.word);
    }
}

TEST_F(MainWindowCommands, AdditionThenClearLeavesNoOperatorAndEqualsSaysSo)
{
    List(2, 2);
    // Only the first slot is filled. The message expected below still speaks of the operator and
    // not of the empty second slot.
    SetOperands(0, -1);
    PressKey(XK_KP_Add);
    Eventually([&] { return form->combo_ops->GetText() == WString("add"); });
    EXPECT_EQ(form->combo_ops->GetText().Std(), "add");
    PressKey(XK_c, {XK_Control_L});
    Eventually([&] { return form->combo_ops->GetText().IsEmpty(); });
    EXPECT_EQ(form->combo_ops->GetText().Std(), "");
    std::vector<std::string> messages;
    {
        ModalScript script({Answer("OK", &messages)});
        ClickOn(form->cb_eval);
        Eventually([&] { return script.Seen() == 1; });
    }
    EXPECT_EQ(messages, std::vector<std::string>{"Matrix Operation: Null Operation. No operator used."});
    // The list still holds just the matrix added at the start, so the refused operation left no
    // result behind.
    EXPECT_EQ(form->lv_1->GetCount(), 1);
}

TEST_F(MainWindowCommands, NewCommandsOpenTheCreatorWithTheirKindAndComment)
{
    struct Command {
        // Carries out the command. It is called only once the script that answers the creator
        // exists.
        std::function<void()> give;
        const char* comment;
        // The radio button that must be checked when the creator opens.
        int optionId;
    };
    // The toolbar button and the Zeros commands check the same option, 115, and differ only in the
    // comment: the button leaves it empty.
    const std::vector<Command> commands = {
        {[&] { ClickOn(form->pictbttn_new); }, "", 115},
        {[&] { PressKey(XK_0, {XK_Control_L}); }, "Zeros", 115},
        {[&] { PressKey(XK_1, {XK_Control_L}); }, "Identity", 116},
        {[&] { PressKey(XK_grave, {XK_Control_L}); }, "Random", 117},
        {[&] { ChooseFromPopup(newRandom); }, "Random", 117},
        {[&] { ChooseFromPopup(newZero); }, "Zeros", 115},
    };
    // The passes build on each other: each adds one matrix, so after pass i the list must hold i +
    // 1 and the newest stands at index i.
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::string comment;
        bool optionChecked = false;
        {
            // Runs while the creator is open and copies what it shows, because its controls cannot
            // be read after OK. The comparisons follow once the dialog is done.
            ModalScript script({[&](wxWindow* creator) {
                comment = static_cast<wxTextCtrl*>(GuiTest::Control(creator, 121))->GetValue().utf8_string();
                optionChecked =
                    static_cast<wxRadioButton*>(GuiTest::Control(creator, commands[i].optionId))->GetValue();
                ModalScript::ClickButton("OK")(creator);
            }});
            commands[i].give();
            Eventually([&] { return script.Seen() == 1; });
            // Stops the test here if no creator came, since the later passes count on the matrix
            // it would have added.
            ASSERT_EQ(script.Seen(), 1) << i;
        }
        // A modal dialog keeps the main window disabled, and the next command needs it enabled to
        // take input.
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return TopLevel()->IsEnabled(); })) << "the creator has gone";
        EXPECT_EQ(comment, commands[i].comment) << i;
        EXPECT_TRUE(optionChecked) << i;
        ASSERT_EQ(form->lv_1->GetCount(), static_cast<WInt>(i + 1));
        EXPECT_EQ(CommentAt(static_cast<WInt>(i)), commands[i].comment);
        // Checked after the first matrix only: it counts as defined, and being new does not make
        // it selected.
        if (i == 0) {
            EXPECT_EQ(form->statusBar->GetText(0).Std(), "1 Defined");
            EXPECT_EQ(form->statusBar->GetText(1).Std(), "0 Selected");
        }
    }
}

TEST_F(MainWindowCommands, TheStatusBarCountsTheMatricesAndTheSelectedOnes)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    Select({0, 2});
    // Read without a wait: the bar has to be up to date as soon as the item states are set.
    EXPECT_EQ(form->statusBar->GetText(0).Std(), "3 Defined");
    EXPECT_EQ(form->statusBar->GetText(1).Std(), "2 Selected");
}

TEST_F(MainWindowCommands, SelectAllThenDeleteAnsweredYesEachTimeEmptiesListSlotsAndBoxes)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    // Both slots refer to matrices about to be deleted, one at each end of the list, so the
    // deletion has to empty the slots too.
    SetOperands(0, 2);
    PressKey(XK_a, {XK_Control_L});
    std::vector<std::string> questions;
    {
        // One answer for each selected item, as the command asks about them one by one.
        ModalScript script({Answer("Yes", &questions), Answer("Yes", &questions), Answer("Yes", &questions)});
        ClickOn(form->pictbttn_del);
        Eventually([&] { return script.Seen() == 3; });
    }
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(form->lv_1->GetCount(), 0);
    // A slot holds the index of its matrix in the list, and -1 when it is empty.
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "");
    EXPECT_EQ(form->textb_B->GetText().Std(), "");
}

TEST_F(MainWindowCommands, DeleteAsksForEverySelectedItemInOrderAndKeepsThoseAnsweredNo)
{
    List(2, 2, "A", "first");
    List(2, 2, "B", "second");
    List(2, 2, "C", "third");
    // B stays unselected, so it must be neither asked about nor deleted.
    Select({0, 2});
    std::vector<std::string> questions;
    {
        // Answers are used in order: No keeps A, and the command still goes on to C, which Yes
        // deletes. A and B remain.
        ModalScript script({Answer("No", &questions), Answer("Yes", &questions)});
        PressKey(XK_F9, {XK_Alt_L});
        Eventually([&] { return script.Seen() == 2; });
    }
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Matrix Manipulation: Are you sure you want to delete Matrix\nA (first)",
                                        "Matrix Manipulation: Are you sure you want to delete Matrix\nC (third)"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MainWindowCommands, PropertiesAndShowOpenTheViewerOnEverySelectedItemInTurn)
{
    List(2, 2, "A");
    List(2, 2, "B");
    List(2, 2, "C");
    Select({0, 2});
    // Gathers the names from all three ways of giving the command, two from each, hence the six
    // names expected below.
    std::vector<std::string> shown;
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        PressKey(XK_F10, {XK_Alt_L});
        Eventually([&] { return script.Seen() == 2; });
    }
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        ClickOn(form->pictbttn_shw);
        Eventually([&] { return script.Seen() == 2; });
    }
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        // Clicks below the items, which leaves A and C selected; on an item the popup would act on
        // that one alone.
        ChooseFromPopup(properties);
        Eventually([&] { return script.Seen() == 2; });
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "C", "A", "C", "A", "C"}));
    form->lv_1->SetItemState(0, 0, WListView::Selected);
    form->lv_1->SetItemState(2, 0, WListView::Selected);
    {
        // A script without steps, there to count a dialog that ought not to appear.
        ModalScript none({});
        PressKey(XK_F10, {XK_Alt_L});
        // There is no event to wait for when nothing should happen, so the test allows a fixed
        // time in which a viewer could have opened.
        GuiTest::PumpFor(200);
        EXPECT_EQ(none.Seen(), 0) << "with nothing selected nothing is shown";
    }
}

TEST_F(MainWindowCommands, RenameEditsTheFocusedItemSelectedOrNot)
{
    List(2, 2, "A");
    List(2, 2, "B");
    // Puts B in the first operand slot, so its box has to follow when the matrix is renamed.
    SetOperands(1, -1);
    form->lv_1->SetItemState(1, WListView::Focused, WListView::Focused);
    // Makes sure that setting the focus did not select the item, without which the test would not
    // cover the unselected case.
    ASSERT_EQ(form->lv_1->GetItemState(1, WListView::Selected), 0u);
    PressKey(XK_F2, {XK_Alt_L});
    Eventually([&] { return ListNative()->GetEditControl() != nullptr; });
    ASSERT_NE(ListNative()->GetEditControl(), nullptr);
    // The single letter replaces the old name, so the result is Q and not BQ.
    PressKey(XK_Q, {XK_Shift_L});
    PressKey(XK_Return);
    Eventually([&] { return NameAt(1) == "Q"; });
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Q"}));
    EXPECT_EQ(form->textb_A->GetText().Std(), "Q");

    // Clicking the button must leave item 1 as the focused item, since that is the one whose edit
    // is expected to open.
    ClickOn(form->pictbttn_ren);
    Eventually([&] { return ListNative()->GetEditControl() != nullptr; });
    ASSERT_NE(ListNative()->GetEditControl(), nullptr) << "the rename button edits the focused item too";
    PressKey(XK_Escape);
    Eventually([&] { return ListNative()->GetEditControl() == nullptr; });
    EXPECT_EQ(ListNative()->GetEditControl(), nullptr);
    EXPECT_NE(form->GetNative(), nullptr) << "Esc ended the edit, not the window";
    // Esc gives up the edit, so the names are the same as before it.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Q"}));
}

// Real keys on the window: the pointer over its corner, as the X server's focus follows it.
void PlayKeys(wxWindow* window, std::initializer_list<std::pair<unsigned long, std::vector<unsigned long>>> keys)
{
    XInput input;
    input.MoveTo(XInput::OnScreen(window, {5, 5}));
    // The pause after each key lets its effect begin before the next one is played.
    for (const auto& [key, modifiers] : keys)
        input.Key(key, modifiers).Pause(50);
    ASSERT_TRUE(input.Play());
}

// A modal step for the viewer/editor: notes the name it shows and closes it with a real Esc.
ModalScript::Step EscapeViewer(std::vector<std::string>& names)
{
    return [&names](wxWindow* viewer) {
        // Read before the Esc is played, because the viewer may have closed by the time PlayKeys
        // returns. The vector is held by reference and must outlive the script.
        names.push_back(static_cast<wxTextCtrl*>(GuiTest::Control(viewer, 105))->GetValue().utf8_string());
        PlayKeys(viewer, {{XK_Escape, {}}});
    };
}

// With an in-place rename open, Alt+F10 opens the viewer on the selected item, which ends the
// rename; once Esc has closed the viewer the list has the focus again, and Alt+F10 and Ctrl+A
// reach the window.
void MainWindowCommands::ViewFromTheRenameAndGoOnWithKeys()
{
    // The caller must have begun a rename and left A as the selected matrix, whichever item is
    // being renamed.
    ASSERT_TRUE(Eventually([&] { return ListNative()->GetEditControl() != nullptr; })) << "no rename began";
    std::vector<std::string> shown;
    {
        ModalScript script({EscapeViewer(shown)});
        PlayKeys(TopLevel(), {{XK_F10, {XK_Alt_L}}});
        ASSERT_TRUE(Eventually([&] { return script.Seen() == 1; })) << "Alt+F10 in the rename";
        // The step counts as seen around the time the viewer closes; this leaves time for the
        // focus to return to the list before it is checked.
        GuiTest::PumpFor(100);
    }
    EXPECT_EQ(ListNative()->GetEditControl(), nullptr) << "the viewer ended the rename";
    EXPECT_TRUE(GuiTest::HasKeyFocus(ListNative())) << "the list has the focus again";
    {
        // The second viewer is opened with no rename in progress, which shows that keys reach the
        // window again. It is closed with Cancel, not Esc.
        ModalScript script({NoteViewerName(shown)});
        PlayKeys(TopLevel(), {{XK_F10, {XK_Alt_L}}});
        EXPECT_TRUE(Eventually([&] { return script.Seen() == 1; })) << "Alt+F10 after the viewer";
    }
    // One name from each viewer.
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "A"})) << "the viewer shows the selected matrix";
    // Comparing the two counts makes this hold for the two rows of one caller and the three of the
    // other.
    PlayKeys(TopLevel(), {{XK_a, {XK_Control_L}}});
    EXPECT_TRUE(Eventually([&] { return form->lv_1->GetSelectedCount() == form->lv_1->GetCount(); }))
        << "Ctrl+A after the viewer";
}

TEST_F(MainWindowCommands, AViewerOpenedFromTheRenameAfterEqualsGivesTheListTheFocusBack)
{
    List(2, 2, "A");
    List(2, 2, "B");
    SetOperands(0, -1);
    // A stays selected while equals adds its result, so the viewer must show A although the rename
    // is open on another row.
    Select({0});
    // No operator is chosen here, so equals uses the one the window starts with. With A as its
    // operand it lists a third matrix, C, and begins that one's rename.
    ClickOn(form->cb_eval);
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    ViewFromTheRenameAndGoOnWithKeys();
}

TEST_F(MainWindowCommands, AViewerOpenedFromTheRenameOfAClickedRowGivesTheListTheFocusBack)
{
    List(2, 2, "A");
    List(2, 2, "B");
    // A click selects the row, a second one, slower than a double click, renames it.
    XInput click;
    // Both clicks belong to one played sequence, so the gap between them is the pause given here.
    // They land on the name, past the icon.
    click.MoveTo(LabelTextOnScreen(0)).Press().Release().Pause(800).Press().Release().Pause(50);
    ASSERT_TRUE(click.Play());
    ViewFromTheRenameAndGoOnWithKeys();
}

TEST_F(MainWindowCommands, SwapExchangesBoxesAndSlotsAnEmptyOneIncluded)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    // First with an empty slot: 2 and -1 must become -1 and 2, and the empty text must move along
    // with it.
    SetOperands(2, -1);
    ClickOn(form->pictbttn_swap);
    Eventually([&] { return form->secondSlot == 2; });
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "");
    EXPECT_EQ(form->secondSlot, 2);
    EXPECT_EQ(form->textb_B->GetText().Std(), "C");
    // Then with both filled: 0 and 1 become 1 and 0, so the boxes read B and A.
    SetOperands(0, 1);
    ClickOn(form->pictbttn_swap);
    Eventually([&] { return form->firstSlot == 1; });
    EXPECT_EQ(form->firstSlot, 1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "B");
    EXPECT_EQ(form->secondSlot, 0);
    EXPECT_EQ(form->textb_B->GetText().Std(), "A");
}

TEST_F(MainWindowCommands, ShowButtonsRewriteTheirBoxAndShowTheSlotsMatrixOnlyWhenThereIsOne)
{
    List(2, 2, "A");
    List(2, 2, "B");
    std::vector<std::string> shown;
    {
        // Has no steps; it only counts dialogs while both slots are empty.
        ModalScript none({});
        ClickOn(form->cb_show_A);
        ClickOn(form->cb_show_B);
        EXPECT_EQ(none.Seen(), 0) << "empty slots show nothing";
    }
    SetOperands(1, 0);
    // Text that matches neither matrix, so the names found in the boxes afterwards must have been
    // written from the slots.
    form->textb_A->SetText("stale");
    form->textb_B->SetText("stale");
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        ClickOn(form->cb_show_A);
        // Waits for the first viewer before the second click, as the main window takes no input
        // while a modal dialog is open.
        Eventually([&] { return script.Seen() == 1; });
        ClickOn(form->cb_show_B);
        Eventually([&] { return script.Seen() == 2; });
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(form->textb_A->GetText().Std(), "B");
    EXPECT_EQ(form->textb_B->GetText().Std(), "A");
    EXPECT_EQ(form->firstSlot, 1);
    EXPECT_EQ(form->secondSlot, 0);
}

TEST_F(MainWindowCommands, ClearButtonsEmptyTheirSlotAndBox)
{
    List(2, 2);
    List(2, 2);
    SetOperands(0, 1);
    ClickOn(form->cb_clear_A);
    Eventually([&] { return form->firstSlot == -1; });
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "");
    // Clearing the first box must leave the second slot alone.
    EXPECT_EQ(form->secondSlot, 1);
    // The clear button of the second box.
    ClickOn(form->cb_1);
    Eventually([&] { return form->secondSlot == -1; });
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(form->textb_B->GetText().Std(), "");
}

TEST_F(MainWindowCommands, DraggingAMatrixOntoAnOperandBoxFillsItsSlotAndBox)
{
    List(2, 2);
    List(2, 2);
    List(2, 2);
    // Items 1 and 2 are dragged, not 0, so a drop that always took the first matrix would fail.
    DragItemOnto(1, form->textb_B);
    Eventually([&] { return form->secondSlot == 1; });
    EXPECT_EQ(form->textb_B->GetText().Std(), "B");
    EXPECT_EQ(form->secondSlot, 1);
    DragItemOnto(2, form->textb_A);
    Eventually([&] { return form->firstSlot == 2; });
    EXPECT_EQ(form->textb_A->GetText().Std(), "C");
    EXPECT_EQ(form->firstSlot, 2);
    // The second drop fills its own slot only; the first one's result is still in place.
    EXPECT_EQ(form->secondSlot, 1);
}

TEST_F(MainWindowCommands, DroppingAMatrixOnTheListChangesNothing)
{
    List(2, 2);
    List(2, 2);
    // One slot filled and one empty, so a drop that changed either of them would show.
    SetOperands(0, -1);
    wxRect below;
    ListNative()->GetItemRect(1, below);
    // The drop point is 40 pixels in and 30 below the last row, in the empty part of the list. A
    // move of the row would change the order of the names checked next.
    DragBetween(ItemOnScreen(0), XInput::OnScreen(ListNative(), {below.x + 40, below.GetBottom() + 30}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(form->firstSlot, 0);
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "A");
    EXPECT_EQ(form->textb_B->GetText().Std(), "");
}

TEST_F(MainWindowCommands, HelpFinishedAddsNoSampleMatrices)
{
    bool finished = false;
    {
        ModalScript script({[&](wxWindow* sheet) {
            // Six clicks on Next lead to the page that has the Finish button.
            for (int page = 0; page < 6; ++page)
                GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Next >"));
            wxWindow* finish = GuiTest::ButtonLabelled(sheet, "Finish");
            // A failed ASSERT leaves only this lambda, so finished stays false and the check after
            // the script reports it too.
            ASSERT_NE(finish, nullptr);
            finished = true;
            GuiTest::Click(finish);
        }});
        ClickOn(form->pictbttn_help);
        Eventually([&] { return script.Seen() == 1; });
        EXPECT_EQ(script.Seen(), 1);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(form->lv_1->GetCount(), 0);
}

// Notes the list's item count at each change, from ahead of the program's own handler. It holds
// the form's member, which the window's destruction clears.
class CountWatch : public WObject {
public:
    // Keeps a reference to the caller's pointer, not a copy, so the destructor sees when the form
    // has cleared it. The pointer passed in must outlive the watch.
    explicit CountWatch(WListView* const& list) : _list(list)
    {
        _list->AddEventHandler(ChangeEvent, this, WHandler(&CountWatch::Changed));
    }
    ~CountWatch() override
    {
        // With the list gone there is nothing to take the handler from. Otherwise it must be
        // removed, or the list would call a dead object.
        if (_list)
            _list->RemoveEventHandler(ChangeEvent, this, WHandler(&CountWatch::Changed));
    }
    WBool Changed(WObject*, WEventData*)
    {
        counts.push_back(_list->GetCount());
        // False leaves the event unhandled, so the program's own handler still gets it.
        return false;
    }
    std::vector<WInt> counts;

private:
    WListView* const& _list;
};

TEST_F(MainWindowCommands, QuitEmptiesTheListAndEndsTheProgramWithExitCodeZero)
{
    List(2, 2);
    List(3, 3);
    // Made after both matrices were added, so its counts come from quitting alone. They are needed
    // because the list is gone before the test could ask it for its count.
    CountWatch watch(form->lv_1);
    ClickOn(form->pictbttn_quit);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    // Guards the back() below, which is undefined on an empty vector.
    ASSERT_FALSE(watch.counts.empty());
    EXPECT_EQ(watch.counts.back(), 0) << "the list was emptied";
    // Quitting must already have asked the loop to end with 0. If it had not, this later request
    // would end the loop with 7, so the test would fail instead of hanging.
    GuiTest::Later([] { application.Quit(7); });
    EXPECT_EQ(static_cast<WInt>(application.MessageLoop().wParam), 0);
}

} // namespace
