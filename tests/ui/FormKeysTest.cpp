#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "TestForms.hpp"

#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/menus/WMenu.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace {

// ID_Modal with OK as its default button (ends with 1) and Cancel as its cancel button (ends with 2).
class KeyedForm : public ModalForm {
public:
    WCommandButton ok;
    WCommandButton cancel;

    KeyedForm() { AddEventHandler(CreateEvent, this, WHandler(&KeyedForm::SetUpButtons)); }

    WBool SetUpButtons(WObject*, WEventData*)
    {
        ok.LoadWindow(this, 1);
        cancel.LoadWindow(this, 2);
        ok.SetDefault(true);
        cancel.SetCancel(true);
        ok.AddEventHandler(ClickEvent, this, WHandler(&KeyedForm::Ok));
        cancel.AddEventHandler(ClickEvent, this, WHandler(&KeyedForm::Cancel));
        return false;
    }
    WBool Ok(WObject*, WEventData*) { return EndDialog(1), false; }
    WBool Cancel(WObject*, WEventData*) { return EndDialog(2), false; }
};

// Raises the modal window and waits until it has the keyboard.
void Activate(wxWindow* window)
{
    auto* frame = static_cast<wxTopLevelWindow*>(window);
    frame->Raise();
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return frame->IsActive(); }));
}

// Types a key into the modal window as the user would, through X, with the focus on the
// control of that id (0: where it is).
ModalScript::Step TypeKey(int key, int focusId = 0)
{
    return [key, focusId](wxWindow* window) {
        Activate(window);
        if (focusId)
            window->FindWindow(focusId)->SetFocus();
        wxUIActionSimulator().Char(key);
    };
}

// Types the key and waits until the form has had it.
void TypeKeyAndWait(wxWindow* window, int key)
{
    bool seen = false;
    auto spy = [&seen](wxKeyEvent& event) {
        seen = true;
        event.Skip();
    };
    window->Bind(wxEVT_CHAR_HOOK, spy);
    TypeKey(key)(window);
    EXPECT_TRUE(GuiTest::WaitUntil([&] { return seen; }));
    EXPECT_TRUE(window->Unbind(wxEVT_CHAR_HOOK, spy));
}

TEST(FormKeys, EscPressesTheCancelButton)
{
    ModalScript script({TypeKey(WXK_ESCAPE)});
    KeyedForm form;
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(form.GetResult(), 2);
}

TEST(FormKeys, EnterPressesTheDefaultButtonUnlessAButtonHasTheFocus)
{
    ModalScript script({TypeKey(WXK_RETURN, 2)});
    KeyedForm form;
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(form.GetResult(), 2) << "Enter on the focused Cancel button is Cancel's";

    ModalScript again({TypeKey(WXK_RETURN, 3)});
    KeyedForm second;
    ASSERT_TRUE(second.Open("ID_Modal"));
    EXPECT_EQ(second.GetResult(), 1) << "Enter in an edit box presses the default button";
}

TEST(FormKeys, DisabledCancelButtonIsNotPressed)
{
    ModalScript script({[](wxWindow* window) {
        window->FindWindow(2)->Disable();
        TypeKeyAndWait(window, WXK_ESCAPE);
        GuiTest::PressCloseBox(window);
    }});
    KeyedForm form;
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(form.GetResult(), 0) << "only the close box ended it";
}

TEST(FormKeys, DeletedCancelButtonPressesNothing)
{
    ModalScript script({[](wxWindow* window) {
        TypeKeyAndWait(window, WXK_ESCAPE);
        GuiTest::PressCloseBox(window);
    }});
    ModalForm form;
    {
        struct Binder : WObject {
            ModalForm* form;
            WBool Bind(WObject*, WEventData*)
            {
                WCommandButton cancel;
                cancel.LoadWindow(form, 2);
                cancel.SetCancel(true);
                return false;
            }
        } binder;
        binder.form = &form;
        form.AddEventHandler(CreateEvent, &binder, WHandler(&Binder::Bind));
        ASSERT_TRUE(form.Open("ID_Modal"));
        form.RemoveEventHandler(CreateEvent, &binder, WHandler(&Binder::Bind));
    }
    EXPECT_EQ(form.GetResult(), 0) << "only the close box ended it";
}

// ID_Opening: KeyedForm's OK and Cancel under a menu bar, beside a drop-down list, a combo box
// and a list whose labels are edited in place, each with something in it.
class OpeningForm : public KeyedForm {
public:
    WMenu menu;

    OpeningForm() { AddEventHandler(CreateEvent, this, WHandler(&OpeningForm::SetUpMenu)); }

    WBool SetUpMenu(WObject*, WEventData*)
    {
        menu.Create("ID_Opening_menu", &UiTestResources());
        SetMenu(&menu);
        for (int id : {3, 4})
            for (const char* item : {"one", "two"})
                dynamic_cast<wxItemContainer*>(GetClientNative()->FindWindow(id))->Append(item);
        static_cast<wxListCtrl*>(GetClientNative()->FindWindow(5))->InsertItem(0, "item");
        return false;
    }
};

// Real key presses through X: while a menu or a drop-down list is open, X gives the keys to it.
void PressKey(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator keyboard;
    keyboard.KeyDown(key, modifiers);
    keyboard.KeyUp(key, modifiers);
    GuiTest::PumpFor(100);
}

bool PopupHoldsTheGrab(wxWindow*)
{
    return gtk_grab_get_current() != nullptr;
}

// Something the user opens over the form, and how to tell that it is still open.
struct Opening {
    const char* what;
    std::function<void(wxWindow* window)> open;
    std::function<bool(wxWindow* window)> isOpen;
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.what;
}

void OpenDropDownOf(wxWindow* window, int id)
{
    window->FindWindow(id)->SetFocus();
    GuiTest::Pump();
    PressKey(WXK_DOWN, wxMOD_ALT);
}

// A pop-up menu as the toolkit shows one for wxWindow::PopupMenu on a right click, kept by the
// window.
void PopUpMenuOver(wxWindow* window)
{
    GtkWidget* const menu = gtk_menu_new();
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), gtk_menu_item_new_with_label("Popped up"));
    gtk_widget_show_all(menu);
    gtk_menu_attach_to_widget(GTK_MENU(menu), window->GetHandle(), nullptr);
    GdkEvent* const click = gdk_event_new(GDK_BUTTON_PRESS);
    click->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window->GetHandle())));
    click->button.button = 3;
    click->button.time = GDK_CURRENT_TIME;
    gdk_event_set_device(click, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_menu_popup_at_widget(GTK_MENU(menu), window->GetHandle(), GDK_GRAVITY_CENTER, GDK_GRAVITY_NORTH_WEST, click);
    gdk_event_free(click);
    GuiTest::PumpFor(100);
}

bool LabelEditShown(wxWindow* window)
{
    return static_cast<wxListCtrl*>(window->FindWindow(5))->GetEditControl() != nullptr;
}

const Opening openings[] = {
    {"MenuOpenedWithF10", [](wxWindow*) { PressKey(WXK_F10); }, PopupHoldsTheGrab},
    {"MenuOpenedWithAClick",
     [](wxWindow* window) {
         const wxWindow* bar = static_cast<wxFrame*>(window)->GetMenuBar();
         wxUIActionSimulator mouse;
         mouse.MouseMove(bar->ClientToScreen(wxPoint(12, bar->GetSize().y / 2)));
         mouse.MouseClick();
         GuiTest::PumpFor(100);
     },
     PopupHoldsTheGrab},
    {"PopupMenuShown", PopUpMenuOver, PopupHoldsTheGrab},
    {"DropDownListOpened", [](wxWindow* window) { OpenDropDownOf(window, 3); }, PopupHoldsTheGrab},
    {"ComboBoxListOpened", [](wxWindow* window) { OpenDropDownOf(window, 4); }, PopupHoldsTheGrab},
    {"LabelEditedInPlace",
     [](wxWindow* window) {
         auto* list = static_cast<wxListCtrl*>(window->FindWindow(5));
         list->SetFocus();
         list->EditLabel(0);
         GuiTest::Pump();
     },
     LabelEditShown},
};

class FormKeysOverAnOpening : public testing::TestWithParam<std::tuple<Opening, int>> {};

// Esc and Enter belong to what is open over the form: Esc closes it, Enter chooses in it, and
// neither presses the form's buttons. Once it is closed, Esc cancels the form again.
TEST_P(FormKeysOverAnOpening, GoToItAndNotToTheFormsButtons)
{
    const auto& [opening, key] = GetParam();
    OpeningForm form;
    ModalScript script({[&, &opening = opening, key = key](wxWindow* window) {
        Activate(window);
        opening.open(window);
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return opening.isOpen(window); }, 2000));
        PressKey(key);
        EXPECT_EQ(form.GetResult(), 0) << "no button was pressed";
        if (key == WXK_ESCAPE) {
            EXPECT_FALSE(opening.isOpen(window)) << "one Esc closes it";
        }
        for (int tries = 0; tries < 3 && opening.isOpen(window); ++tries)
            PressKey(WXK_ESCAPE);
        ASSERT_FALSE(opening.isOpen(window));
        PressKey(WXK_ESCAPE);
    }});
    ASSERT_TRUE(form.Open("ID_Opening"));
    EXPECT_EQ(form.GetResult(), 2) << "the last Esc cancelled the form";
}

INSTANTIATE_TEST_SUITE_P(Openings, FormKeysOverAnOpening,
                         testing::Combine(testing::ValuesIn(openings), testing::Values(WXK_ESCAPE, WXK_RETURN)),
                         [](const testing::TestParamInfo<std::tuple<Opening, int>>& info) {
                             return std::string(std::get<0>(info.param).what) +
                                    (std::get<1>(info.param) == WXK_ESCAPE ? "_Esc" : "_Enter");
                         });

} // namespace
