/*
 * Checks a popup menu loaded from a resource: its tree and texts, its marks, where it opens, and
 * the keys that choose its items. The fixture attaches the menu to the list and connects one
 * listener to its commands, so whatever way an item is chosen, its id ends up in the shared vector
 * chosen. While a menu is open it runs a loop of its own, so clicks and keys for it are queued in
 * XInput beforehand and OpenMenuWatch observes it from a timer. Tests that press several keys
 * clear chosen between them.
 */
#include "MainPartsFixture.hpp"
#include "UserInput.hpp"
#include "XInput.hpp"
#include "platform/ui/menus/MenuNative.hpp"
#include "platform/ui/menus/WPopupMenu.hpp"

#include <X11/keysym.h>
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <optional>

namespace {

// Each id must exist somewhere in the menu, because SetUp uses the item found for it without a
// null check.
constexpr int commandIds[] = {20001, 20002, 20006, 20007, 20009, 20017, 20018,
                              20019, 20020, 20024, 20025, 20026, 20028};

// The popup menu of the toolkit while it is open, as seen by a timer that runs inside the menu's
// loop: where its window stays on the screen (the toolkit may map it elsewhere first).
class OpenMenuWatch {
public:
    // Looks every 20 milliseconds from construction on, so the watch has to be made before the
    // click that opens the menu.
    OpenMenuWatch()
    {
        _timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        _timer.Start(20);
    }

    std::optional<wxPoint> Origin() const
    {
        // The position seen on the most ticks wins. With (0, 0) seen once and (300, 200) seen nine
        // times the answer is (300, 200); if no menu was seen there is none.
        const auto longest = std::max_element(_ticksAt.begin(), _ticksAt.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
        return longest == _ticksAt.end() ? std::nullopt
                                         : std::optional<wxPoint>(wxPoint(longest->first.first, longest->first.second));
    }

    // Set at the first sighting and never reset, so it still tells after the menu has closed that
    // it was open.
    std::atomic<bool> open{false};

private:
    void Look()
    {
        // The caller owns the list but not the widgets in it, hence the plain g_list_free at the
        // end.
        GList* windows = gtk_window_list_toplevels();
        for (GList* window = windows; window; window = window->next) {
            GtkWidget* widget = GTK_WIDGET(window->data);
            GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
            // An open GTK menu is the child of a toplevel window of its own. That window can exist
            // unmapped, and then it has no place on the screen to record.
            if (gtk_widget_get_mapped(widget) && child && GTK_IS_MENU(child)) {
                int x = 0;
                int y = 0;
                gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
                ++_ticksAt[{x, y}];
                open = true;
            }
        }
        g_list_free(windows);
    }

    // Number of ticks for each window origin; a new origin starts from 0.
    std::map<std::pair<int, int>, int> _ticksAt;
    wxTimer _timer;
};

class PopupMenuTest : public MainPartsFixture {
protected:
    void SetUp() override
    {
        // Comes first because it opens the form and binds the list and the button used below.
        MainPartsFixture::SetUp();
        list.AddColumn("Name", 100);
        AddItems(2);
        quit.SetCancel(true);
        // Checked before the loop, which relies on a loaded menu.
        ASSERT_TRUE(popup.IsValid());
        for (int id : commandIds)
            clicks.To(*popup.FindItem(id, true), ClickEvent);
        ASSERT_TRUE(list.SetPopupMenu(&popup));
    }

    WString Text(int id) const { return popup.FindItem(id, true)->GetText(); }

    // TearDown destroys the form before the members go, so the list's window is gone by the time
    // this attached menu is destroyed.
    WPopupMenu popup{"ID_PartsPopup", &UiTestResources()};
    std::vector<int> chosen;
    // Only menu items are connected to this listener, and the cast depends on that.
    Listener clicks{[this](WObject* source, WEventData*) {
        return chosen.push_back(static_cast<WMenuItem*>(source)->GetCommandId()), false;
    }};
};

TEST_F(PopupMenuTest, TheTreeOfTheResourceWithKeyLabelsAfterATab)
{
    // One entry for each top-level position; null means that no sub-menu opens there.
    const char* subMenus[] = {"Make", nullptr, "View", nullptr, "Operators", nullptr, nullptr, nullptr, nullptr};
    for (WInt position = 0; position < 9; ++position)
        EXPECT_EQ(popup.GetPopup(position) != nullptr, subMenus[position] != nullptr) << position;
    EXPECT_EQ(popup.GetPopup(9), nullptr);
    EXPECT_EQ(popup.GetPopup(-1), nullptr);
    // Both ways lead to the same item object, not to two wrappers of one item.
    EXPECT_EQ(popup.GetPopup(2)->FindItem(20009), popup.FindItem(20009, true));
    // Without the second argument only the top level is searched: 20001 lies in a sub-menu and is
    // missed, 20026 is found.
    EXPECT_EQ(popup.FindItem(20001), nullptr);
    EXPECT_NE(popup.FindItem(20026), nullptr);
    EXPECT_EQ(popup.FindItem(4242, true), nullptr);

    const std::pair<int, const char*> texts[] = {
        {20001, "Zero\tCtrl+0"},  {20002, "Grave\tCtrl+`"},  {20006, "Small\tF5"}, {20009, "Report"},
        {20017, "Add\t+"},        {20018, "Minus\t-"},       {20019, "Times\t*"},  {20020, "Plain"},
        {20024, "Clear\tCtrl+C"}, {20025, "Rename\tAlt+F2"}, {20026, "Delete"},    {20028, "Properties\tAlt+F10"},
    };
    for (const auto& [id, text] : texts)
        EXPECT_EQ(Text(id), text) << id;

    // With false no key labels are added, so 20001 is plain "Zero". Item 20025 then shows "F2"
    // after its tab, where the label "Alt+F2" stood above.
    WPopupMenu plainTexts("ID_PartsPopup", &UiTestResources(), false);
    EXPECT_EQ(plainTexts.FindItem(20001, true)->GetText(), "Zero");
    EXPECT_EQ(plainTexts.FindItem(20025, true)->GetText(), "Rename\tF2");
    // A menu that is not in the resources is invalid, but can still be asked for its parts and
    // answers null.
    EXPECT_FALSE(WPopupMenu("ID_NoSuchMenu", &UiTestResources()).IsValid());
    EXPECT_EQ(WPopupMenu("ID_NoSuchMenu", &UiTestResources()).GetPopup(0), nullptr);
}

TEST_F(PopupMenuTest, ExclusiveCheckingStaysInsideItsSubMenuAndTheDefaultIsBold)
{
    WMenuItem* small = popup.FindItem(20006, true);
    WMenuItem* report = popup.FindItem(20009, true);
    EXPECT_TRUE(report->GetChecked());
    EXPECT_FALSE(small->GetChecked());
    // The second argument makes the mark exclusive: setting 20006 clears 20009 in the same
    // sub-menu.
    ASSERT_TRUE(small->SetChecked(true, true));
    EXPECT_TRUE(small->GetChecked());
    EXPECT_FALSE(report->GetChecked());
    EXPECT_FALSE(popup.FindItem(20007, true)->GetChecked());
    // The mark has to reach the native item too, not just the wrapper.
    EXPECT_TRUE(WMenuNative::PopupOf(*popup.GetPopup(2))->FindChildItem(20006)->IsChecked());
    // Other sub-menus keep their marks.
    popup.FindItem(20017, true)->SetChecked(true);
    report->SetChecked(true, true);
    EXPECT_FALSE(small->GetChecked());
    EXPECT_TRUE(popup.FindItem(20017, true)->GetChecked());
    // Changing marks must not cost the item its key label.
    EXPECT_EQ(Text(20006), "Small\tF5");

    WMenuItem* properties = popup.FindItem(20028, true);
    ASSERT_TRUE(properties->SetDefault(true));
    EXPECT_TRUE(properties->GetDefault());
    // Goes from the wx item to its GTK menu item and on to the label inside, since the bold weight
    // is an attribute of the label's text.
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(WMenuNative::PopupOf(popup)->FindChildItem(20028)->GetMenuItem()));
    PangoAttrList* attributes = gtk_label_get_attributes(GTK_LABEL(label));
    ASSERT_NE(attributes, nullptr);
    PangoAttribute* weight = pango_attr_iterator_get(pango_attr_list_get_iterator(attributes), PANGO_ATTR_WEIGHT);
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(reinterpret_cast<PangoAttrInt*>(weight)->value, PANGO_WEIGHT_BOLD);
    // A menu has one default at a time, so this takes it from 20028.
    popup.FindItem(20026, true)->SetDefault(true);
    EXPECT_FALSE(properties->GetDefault());
}

TEST_F(PopupMenuTest, ARightClickOnTheListShowsTheMenuAtThePointer)
{
    const wxPoint at = ItemOnScreen(1) + wxPoint(10, 0);
    OpenMenuWatch watch;
    XInput input;
    // Waits for the menu before any key, or the arrows would go to the list. The pointer then
    // moves up and left, off the menu that opens at it, so that it highlights no item and the
    // Downs count from the top.
    input.MoveTo(at).Press(3).Release(3).WaitFor([&watch] { return watch.open.load(); }).MoveTo(at - wxPoint(30, 30));
    for (int down = 0; down < 5; ++down)
        input.Key(XK_Down);
    ASSERT_TRUE(input.Key(XK_Return).Pause(200).Play());
    // The outcome is not tested here; if nothing was chosen, the next comparison fails and shows
    // it.
    GuiTest::WaitUntil([this] { return !chosen.empty(); }, 2000);
    EXPECT_EQ(chosen, std::vector<int>{20026});
    const std::optional<wxPoint> origin = watch.Origin();
    ASSERT_TRUE(origin);
    // Allows a few pixels, as the toolkit may place the window slightly off the pointer.
    EXPECT_LE(std::abs(origin->x - at.x), 10);
    EXPECT_LE(std::abs(origin->y - at.y), 10);
}

TEST_F(PopupMenuTest, ADisabledListShowsNoMenu)
{
    list.SetEnabled(false);
    OpenMenuWatch watch;
    // The pause of 400 milliseconds leaves the watch time for about 20 looks, so a menu that did
    // open would be noticed.
    ASSERT_TRUE(XInput().MoveTo(ItemOnScreen(0) + wxPoint(10, 0)).Press(3).Release(3).Pause(400).Play());
    EXPECT_FALSE(watch.open);
}

TEST_F(PopupMenuTest, EscClosesOnlyTheOpenMenu)
{
    const wxPoint at = ItemOnScreen(0) + wxPoint(10, 0);
    OpenMenuWatch watch;
    ASSERT_TRUE(XInput()
                    .MoveTo(at)
                    .Press(3)
                    .Release(3)
                    .WaitFor([&watch] { return watch.open.load(); })
                    .Key(XK_Escape)
                    .Pause(200)
                    .Play());
    // Without this the empty chosen would also pass if no menu had ever come up.
    EXPECT_TRUE(watch.open);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(quitClicks, 0);
    EXPECT_TRUE(frame->IsShown());
    // The closed menu must leave the keys working: F5 still chooses 20006.
    UserInput::Key(frame, GDK_KEY_F5);
    EXPECT_EQ(chosen, std::vector<int>{20006});
}

// Every key chooses its item wherever the focus is, a read-only box included; a box that takes
// typing keeps the keys that edit text (the keypad's operators type, Ctrl+C copies).
TEST_F(PopupMenuTest, EachKeyChoosesItsItemWhicheverControlHasTheFocus)
{
    struct Press {
        unsigned key;
        unsigned modifiers;
        std::vector<int> chooses;
        bool editsText;
    };
    // The last three choose nothing because modifiers must match exactly: Ctrl+Shift+0 is not
    // Ctrl+0, and F10 without Alt is not Alt+F10.
    const Press presses[] = {
        {GDK_KEY_0, GDK_CONTROL_MASK, {20001}, false},
        {GDK_KEY_grave, GDK_CONTROL_MASK, {20002}, false},
        {GDK_KEY_F5, 0, {20006}, false},
        {GDK_KEY_F6, 0, {20007}, false},
        {GDK_KEY_KP_Add, 0, {20017}, true},
        {GDK_KEY_KP_Subtract, 0, {20018}, true},
        {GDK_KEY_KP_Multiply, 0, {20019}, true},
        {GDK_KEY_c, GDK_CONTROL_MASK, {20024}, true},
        {GDK_KEY_F2, GDK_MOD1_MASK, {20025}, false},
        {GDK_KEY_F10, GDK_MOD1_MASK, {20028}, false},
        {GDK_KEY_0, GDK_CONTROL_MASK | GDK_SHIFT_MASK, {}, false},
        {GDK_KEY_0, 0, {}, false},
        {GDK_KEY_F10, 0, {}, false},
    };
    for (WWindow* focus : std::initializer_list<WWindow*>{&list, &first, &plain}) {
        focus->SetFocus();
        GuiTest::Pump();
        // If the focus had not moved, the loop would test the previous control again under a new
        // name.
        ASSERT_TRUE(GuiTest::HasKeyFocus(focus->GetNative())) << focus->GetNative()->GetId();
        const bool takesTyping = focus == &plain;
        for (const Press& press : presses) {
            chosen.clear();
            UserInput::Key(frame, press.key, press.modifiers);
            // The keypad's plus is expected to give 20017 from the list but nothing from the plain
            // box, which types it; F5 gives 20006 from both.
            const std::vector<int> expected = takesTyping && press.editsText ? std::vector<int>{} : press.chooses;
            EXPECT_EQ(chosen, expected) << focus->GetNative()->GetId() << " key " << press.key << " modifiers "
                                        << press.modifiers;
        }
    }
}

TEST_F(PopupMenuTest, KeysWorkOnlyWhileAttachedAndTheMenuLives)
{
    {
        // The last argument keeps this menu's keys idle although it is attached to a box: F5
        // reaches the list's menu and not this one.
        WPopupMenu detached("ID_PartsPopup", &UiTestResources(), true, false);
        std::vector<int> seen;
        Listener heard{[&seen](WObject*, WEventData*) { return seen.push_back(1), false; }};
        heard.To(*detached.FindItem(20006, true), ClickEvent);
        plain.SetPopupMenu(&detached);
        chosen.clear();
        UserInput::Key(frame, GDK_KEY_F5);
        EXPECT_TRUE(seen.empty());
        EXPECT_EQ(chosen, std::vector<int>{20006});
    }
    {
        auto* gone = new WPopupMenu("ID_PartsPopup", &UiTestResources());
        first.SetPopupMenu(gone);
        // Deleted while still attached to the box. The key and the right-click that follow must
        // not reach the dead menu.
        delete gone;
    }
    chosen.clear();
    UserInput::Key(frame, GDK_KEY_F6);
    EXPECT_EQ(chosen, std::vector<int>{20007});
    // A right-click on a box whose menu is gone shows nothing.
    const wxPoint at = XInput::OnScreen(first.GetNative(), wxPoint(5, 5));
    ASSERT_TRUE(XInput().MoveTo(at).Press(3).Release(3).Pause(200).Play());
    EXPECT_EQ(quitClicks, 0);
}

} // namespace
