#include "MainWindowFixture.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"

#include "platform/ui/WMenuItem.hpp"
#include "platform/ui/WStatusBar.hpp"

#include <X11/keysym.h>
#include <gdk/gdk.h>
#include <gtest/gtest.h>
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
    int downsInSubMenu;
    bool subMenu;
};

constexpr MenuPath newZero{1, 0, true};
constexpr MenuPath newRandom{1, 2, true};
constexpr MenuPath viewSmallIcons{2, 0, true};
constexpr MenuPath selectInvert{3, 2, true};
constexpr MenuPath operatorsDivide{4, 3, true};
constexpr MenuPath operatorsTranspose{4, 4, true};
constexpr MenuPath operatorsInvert{4, 5, true};
constexpr MenuPath properties{7, 0, false};

class MainWindowCommands : public MainWindow {
protected:
    wxListCtrl* ListNative() const { return dynamic_cast<wxListCtrl*>(Native(form->lv_1)); }

    // Right-clicks the list below its items and chooses from the popup menu with the keys.
    void ChooseFromPopup(const MenuPath& path)
    {
        wxWindow* list = Native(form->lv_1);
        const wxSize size = list->GetClientSize();
        std::vector<XInput::Step> steps = XInput::Click(XInput::OnScreen(list, {size.x / 2, size.y - 8}), 3);
        steps.push_back(XInput::Pause(300));
        for (int i = 0; i < path.downsInPopup; ++i)
            steps.push_back(XInput::Key(XK_Down));
        if (path.subMenu) {
            steps.push_back(XInput::Key(XK_Right));
            steps.push_back(XInput::Pause(200));
            for (int i = 0; i < path.downsInSubMenu; ++i)
                steps.push_back(XInput::Key(XK_Down));
        }
        steps.push_back(XInput::Key(XK_Return));
        ASSERT_TRUE(XInput::Run(steps));
    }

    void PressKey(unsigned keyValue, unsigned modifiers = 0) { UserInput::Key(TopLevel(), keyValue, modifiers); }

    // A pointer click in the middle of a control.
    void ClickOn(const WWindow* control)
    {
        ASSERT_TRUE(XInput::Run(XInput::Click(XInput::CentreOf(Native(control)))));
    }

    void Select(std::initializer_list<WInt> items)
    {
        for (WInt i : items)
            form->lv_1->SetItemState(i, WListView::Selected, WListView::Selected);
    }

    std::vector<bool> Selection() const
    {
        std::vector<bool> selected;
        for (WInt i = 0; i < form->lv_1->GetCount(); ++i)
            selected.push_back(form->lv_1->GetItemState(i, WListView::Selected) != 0);
        return selected;
    }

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
        EXPECT_TRUE(ListNative()->GetItemRect(index, rect, wxLIST_RECT_LABEL));
        return XInput::OnScreen(ListNative(), {rect.x + 10, rect.y + rect.height / 2});
    }

    void DragItemOnto(WInt index, const WWindow* target)
    {
        ASSERT_TRUE(XInput::Run(XInput::Drag(ItemOnScreen(index), XInput::CentreOf(Native(target)))));
    }
};

// A modal step for the viewer/editor: notes the name it shows and cancels it.
ModalScript::Step NoteViewerName(std::vector<std::string>& names)
{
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
    Native(form->textb_A)->SetFocus();
    ChooseFromPopup(selectInvert);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, true, false, true}));
    const wxWindow* focus = wxWindow::FindFocus();
    EXPECT_TRUE(focus && (focus == Native(form->lv_1) || focus->GetParent() == Native(form->lv_1)))
        << "the list has the keyboard focus";
}

TEST_F(MainWindowCommands, SelectAllAndNoneByTheirKeys)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    Select({1});
    PressKey(GDK_KEY_a, GDK_CONTROL_MASK);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true}));
    PressKey(GDK_KEY_n, GDK_CONTROL_MASK);
    EXPECT_EQ(Selection(), (std::vector<bool>{false, false, false}));
    PressKey(GDK_KEY_i, GDK_CONTROL_MASK);
    EXPECT_EQ(Selection(), (std::vector<bool>{true, true, true}));
}

TEST_F(MainWindowCommands, ViewCommandsMoveTheOneCheckMarkAndSwitchTheView)
{
    List(2, 2);
    ChooseFromPopup(viewSmallIcons);
    EXPECT_TRUE(ListNative()->HasFlag(wxLC_SMALL_ICON));
    EXPECT_EQ(form->lv_1->GetView(), WListView::SmallIcons);

    struct ByKey {
        unsigned key;
        WInt view;
        long style;
    };
    for (const ByKey& by : {ByKey{GDK_KEY_F6, WListView::LargeIcons, wxLC_ICON}, ByKey{GDK_KEY_F7, WListView::List, wxLC_LIST},
                            ByKey{GDK_KEY_F8, WListView::Report, wxLC_REPORT}, ByKey{GDK_KEY_F5, WListView::SmallIcons, wxLC_SMALL_ICON}}) {
        PressKey(by.key);
        EXPECT_EQ(form->lv_1->GetView(), by.view) << by.key;
        EXPECT_TRUE(ListNative()->HasFlag(by.style)) << by.key;
        const std::vector<bool> checks = {form->itemSmallIcons->GetChecked(), form->itemLargeIcons->GetChecked(),
                                          form->itemList->GetChecked(), form->itemReport->GetChecked()};
        std::vector<bool> expected(4, false);
        expected[by.view == WListView::SmallIcons ? 0 : by.view == WListView::LargeIcons ? 1 : by.view == WListView::List ? 2 : 3] = true;
        EXPECT_EQ(checks, expected) << by.key;
    }
}

TEST_F(MainWindowCommands, ReportAfterSmallIconsBringsTheColumnsBack)
{
    List(2, 3, "A", "Zeros");
    ChooseFromPopup(viewSmallIcons);
    PressKey(GDK_KEY_F8);
    ASSERT_TRUE(ListNative()->HasFlag(wxLC_REPORT));
    EXPECT_EQ(ListNative()->GetColumnCount(), 3);
    EXPECT_EQ(ListNative()->GetItemText(0, 1), "[2x3]");
    EXPECT_EQ(ListNative()->GetItemText(0, 2), "Zeros");
}

TEST_F(MainWindowCommands, OperatorCommandsChooseTheirWord)
{
    struct ByKey {
        unsigned key;
        const char* word;
    };
    for (const ByKey& by : {ByKey{GDK_KEY_KP_Add, "add"}, ByKey{GDK_KEY_KP_Subtract, "sub"},
                            ByKey{GDK_KEY_KP_Multiply, "mul"}}) {
        PressKey(by.key);
        EXPECT_EQ(form->combo_ops->GetText().Std(), by.word);
    }
    struct ByMenu {
        MenuPath path;
        const char* word;
    };
    for (const ByMenu& by : {ByMenu{operatorsDivide, "div"}, ByMenu{operatorsTranspose, "xps"},
                             ByMenu{operatorsInvert, "inv"}}) {
        ChooseFromPopup(by.path);
        EXPECT_EQ(form->combo_ops->GetText().Std(), by.word);
    }
}

TEST_F(MainWindowCommands, AdditionThenClearLeavesNoOperatorAndEqualsSaysSo)
{
    List(2, 2);
    SetOperands(0, -1);
    PressKey(GDK_KEY_KP_Add);
    EXPECT_EQ(form->combo_ops->GetText().Std(), "add");
    PressKey(GDK_KEY_c, GDK_CONTROL_MASK);
    EXPECT_EQ(form->combo_ops->GetText().Std(), "");
    std::vector<std::string> messages;
    {
        ModalScript script({Answer("OK", &messages)});
        ClickOn(form->cb_eval);
    }
    EXPECT_EQ(messages, std::vector<std::string>{"Matrix Operation: Null Operation. No operator used."});
    EXPECT_EQ(form->lv_1->GetCount(), 1);
}

TEST_F(MainWindowCommands, NewCommandsOpenTheCreatorWithTheirKindAndComment)
{
    struct Command {
        std::function<void()> give;
        const char* comment;
        int optionId;
    };
    const std::vector<Command> commands = {
        {[&] { ClickOn(form->pictbttn_new); }, "", 115},
        {[&] { PressKey(GDK_KEY_0, GDK_CONTROL_MASK); }, "Zeros", 115},
        {[&] { PressKey(GDK_KEY_1, GDK_CONTROL_MASK); }, "Identity", 116},
        {[&] { PressKey(GDK_KEY_grave, GDK_CONTROL_MASK); }, "Random", 117},
        {[&] { ChooseFromPopup(newRandom); }, "Random", 117},
        {[&] { ChooseFromPopup(newZero); }, "Zeros", 115},
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::string comment;
        bool optionChecked = false;
        {
            ModalScript script({[&](wxWindow* creator) {
                comment = static_cast<wxTextCtrl*>(GuiTest::Control(creator, 121))->GetValue().utf8_string();
                optionChecked = static_cast<wxRadioButton*>(GuiTest::Control(creator, commands[i].optionId))->GetValue();
                ModalScript::ClickButton("OK")(creator);
            }});
            commands[i].give();
            ASSERT_EQ(script.Seen(), 1) << i;
        }
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return TopLevel()->IsEnabled(); })) << "the creator has gone";
        EXPECT_EQ(comment, commands[i].comment) << i;
        EXPECT_TRUE(optionChecked) << i;
        ASSERT_EQ(form->lv_1->GetCount(), static_cast<WInt>(i + 1));
        EXPECT_EQ(CommentAt(static_cast<WInt>(i)), commands[i].comment);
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
    EXPECT_EQ(form->statusBar->GetText(0).Std(), "3 Defined");
    EXPECT_EQ(form->statusBar->GetText(1).Std(), "2 Selected");
}

TEST_F(MainWindowCommands, SelectAllThenDeleteAnsweredYesEachTimeEmptiesListSlotsAndBoxes)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    SetOperands(0, 2);
    PressKey(GDK_KEY_a, GDK_CONTROL_MASK);
    std::vector<std::string> questions;
    {
        ModalScript script({Answer("Yes", &questions), Answer("Yes", &questions), Answer("Yes", &questions)});
        ClickOn(form->pictbttn_del);
    }
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(form->lv_1->GetCount(), 0);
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
    Select({0, 2});
    std::vector<std::string> questions;
    {
        ModalScript script({Answer("No", &questions), Answer("Yes", &questions)});
        PressKey(GDK_KEY_F9, GDK_MOD1_MASK);
    }
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Matrix Manipulation: Are you sure you want to delete Matrix\nA (first)",
                             "Matrix Manipulation: Are you sure you want to delete Matrix\nC (third)"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(MainWindowCommands, PropertiesAndShowOpenTheViewerOnEverySelectedItemInTurn)
{
    List(2, 2, "A");
    List(2, 2, "B");
    List(2, 2, "C");
    Select({0, 2});
    std::vector<std::string> shown;
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        PressKey(GDK_KEY_F10, GDK_MOD1_MASK);
    }
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        ClickOn(form->pictbttn_shw);
    }
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        ChooseFromPopup(properties);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "C", "A", "C", "A", "C"}));
    form->lv_1->SetItemState(0, 0, WListView::Selected);
    form->lv_1->SetItemState(2, 0, WListView::Selected);
    PressKey(GDK_KEY_F10, GDK_MOD1_MASK);
    EXPECT_EQ(shown.size(), 6u) << "with nothing selected nothing is shown";
}

TEST_F(MainWindowCommands, RenameEditsTheFocusedItemSelectedOrNot)
{
    List(2, 2, "A");
    List(2, 2, "B");
    SetOperands(1, -1);
    form->lv_1->SetItemState(1, WListView::Focused, WListView::Focused);
    ASSERT_EQ(form->lv_1->GetItemState(1, WListView::Selected), 0u);
    PressKey(GDK_KEY_F2, GDK_MOD1_MASK);
    ASSERT_NE(ListNative()->GetEditControl(), nullptr);
    UserInput::Type(TopLevel(), "Q");
    PressKey(GDK_KEY_Return);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Q"}));
    EXPECT_EQ(form->textb_A->GetText().Std(), "Q");

    ClickOn(form->pictbttn_ren);
    ASSERT_NE(ListNative()->GetEditControl(), nullptr) << "the rename button edits the focused item too";
    PressKey(GDK_KEY_Escape);
    EXPECT_EQ(ListNative()->GetEditControl(), nullptr);
    EXPECT_NE(form->GetNative(), nullptr) << "Esc ended the edit, not the window";
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "Q"}));
}

TEST_F(MainWindowCommands, SwapExchangesBoxesAndSlotsAnEmptyOneIncluded)
{
    for (int i = 0; i < 3; ++i)
        List(2, 2);
    SetOperands(2, -1);
    ClickOn(form->pictbttn_swap);
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "");
    EXPECT_EQ(form->secondSlot, 2);
    EXPECT_EQ(form->textb_B->GetText().Std(), "C");
    SetOperands(0, 1);
    ClickOn(form->pictbttn_swap);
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
        ModalScript none({});
        ClickOn(form->cb_show_A);
        ClickOn(form->cb_show_B);
        EXPECT_EQ(none.Seen(), 0) << "empty slots show nothing";
    }
    SetOperands(1, 0);
    form->textb_A->SetText("stale");
    form->textb_B->SetText("stale");
    {
        ModalScript script({NoteViewerName(shown), NoteViewerName(shown)});
        ClickOn(form->cb_show_A);
        ClickOn(form->cb_show_B);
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
    EXPECT_EQ(form->firstSlot, -1);
    EXPECT_EQ(form->textb_A->GetText().Std(), "");
    EXPECT_EQ(form->secondSlot, 1);
    ClickOn(form->cb_1);
    EXPECT_EQ(form->secondSlot, -1);
    EXPECT_EQ(form->textb_B->GetText().Std(), "");
}

TEST_F(MainWindowCommands, DraggingAMatrixOntoAnOperandBoxFillsItsSlotAndBox)
{
    List(2, 2);
    List(2, 2);
    List(2, 2);
    DragItemOnto(1, form->textb_B);
    EXPECT_EQ(form->textb_B->GetText().Std(), "B");
    EXPECT_EQ(form->secondSlot, 1);
    DragItemOnto(2, form->textb_A);
    EXPECT_EQ(form->textb_A->GetText().Std(), "C");
    EXPECT_EQ(form->firstSlot, 2);
    EXPECT_EQ(form->secondSlot, 1);
}

TEST_F(MainWindowCommands, DroppingAMatrixOnTheListChangesNothing)
{
    List(2, 2);
    List(2, 2);
    SetOperands(0, -1);
    wxRect below;
    ListNative()->GetItemRect(1, below);
    ASSERT_TRUE(XInput::Run(XInput::Drag(ItemOnScreen(0), XInput::OnScreen(ListNative(), {below.x + 40, below.GetBottom() + 30}))));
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
            for (int page = 0; page < 6; ++page)
                GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Next >"));
            wxWindow* finish = GuiTest::ButtonLabelled(sheet, "Finish");
            ASSERT_NE(finish, nullptr);
            finished = true;
            GuiTest::Click(finish);
        }});
        ClickOn(form->pictbttn_help);
        EXPECT_EQ(script.Seen(), 1);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(form->lv_1->GetCount(), 0);
}

// Notes the list's item count at each change, from ahead of the program's own handler. It holds
// the form's member, which the window's destruction clears.
class CountWatch : public WObject {
public:
    explicit CountWatch(WListView* const& list) : _list(list)
    {
        _list->AddEventHandler(ChangeEvent, this, WHandler(&CountWatch::Changed));
    }
    ~CountWatch() override
    {
        if (_list)
            _list->RemoveEventHandler(ChangeEvent, this, WHandler(&CountWatch::Changed));
    }
    WBool Changed(WObject*, WEventData*)
    {
        counts.push_back(_list->GetCount());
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
    CountWatch watch(form->lv_1);
    ClickOn(form->pictbttn_quit);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    ASSERT_FALSE(watch.counts.empty());
    EXPECT_EQ(watch.counts.back(), 0) << "the list was emptied";
    GuiTest::Later([] { application.Quit(7); });
    EXPECT_EQ(static_cast<WInt>(application.MessageLoop().wParam), 0);
}

TEST_F(MainWindowCommands, EscInTheMainWindowActsAsQuit)
{
    List(2, 2);
    Native(form->lv_1)->SetFocus();
    PressKey(GDK_KEY_Escape);
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    GuiTest::Later([] { application.Quit(7); });
    EXPECT_EQ(static_cast<WInt>(application.MessageLoop().wParam), 0);
}

} // namespace
