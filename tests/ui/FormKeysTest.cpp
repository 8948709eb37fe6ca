#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "TestForms.hpp"

#include "platform/ui/WCommandButton.hpp"

#include <gtest/gtest.h>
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

// Types a key into the modal window as the user would, through X, with the focus on the
// control of that id (0: where it is).
ModalScript::Step TypeKey(int key, int focusId = 0)
{
    return [key, focusId](wxWindow* window) {
        auto* frame = static_cast<wxTopLevelWindow*>(window);
        frame->Raise();
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return frame->IsActive(); }));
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

} // namespace
