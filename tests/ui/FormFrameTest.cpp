/*
 * Checks how FormFrame builds, connects and removes the controls of a form, also when one of them
 * cannot be allocated. FramedForm describes its members and bindings once in its constructor; its
 * create and destroy handlers then call the frame's steps for each opening. The tests open the
 * form and look at the member pointers, the native controls and the number of clicks.
 */
#include "GuiTest.hpp"
#include "UiTestResources.hpp"

#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>

#include <new>

namespace {

// A button that can never be allocated.
struct RefusedButton : WCommandButton {
    // A non-throwing operator new that returns null makes the whole new expression null, and no
    // constructor runs. The declaration also hides the other forms, so this type can only be
    // created with std::nothrow.
    static void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
    static void operator delete(void* p) { ::operator delete(p); }
};

// A form on the frame: its OK button and edit box bound, its Cancel button refused.
class FramedForm : public WModelessDialog {
public:
    // Not initialised here: the first test expects the three to be null once the constructor has
    // handed them to the frame.
    WCommandButton* ok;
    RefusedButton* cancel;
    WTextBox* edit;
    int clicks = 0;

    FramedForm() : frame(*this, FormFrame::FormTable<FramedForm>())
    {
        frame.SetMembers({
            {ok, {.id = 1, .name = "ok"}},
            {cancel, {.id = 2, .name = "cancel", .isCancel = true}},
            {edit, {.id = 3, .name = "edit", .toolTip = "Type here"}},
        });
        // The refused button is bound too, so that connecting the events has to cope with a null
        // member.
        frame.SetBindings({{ok, clickTable}, {cancel, clickTable}});
    }
    // Has to happen here and not in the base destructor: frame and the member pointers are still
    // alive now, and the destroy handler uses them.
    ~FramedForm() override { WModelessDialog::Destroy(); }

    WBool Open() { return LoadWindow(nullptr, "ID_Modal", &UiTestResources()); }

    // The order matters: the objects must exist before they are bound to controls, and be bound
    // before settings and events are applied to those controls.
    WBool FormCreate(WObject*, WEventData*)
    {
        frame.CreateMembers();
        frame.BindControls();
        frame.ApplySettings();
        frame.BindEvents(true);
        frame.SetTabOrder();
        return false;
    }
    WBool FormClose(WObject*, WEventData*) { return frame.Close(); }
    WBool FormDestroy(WObject*, WEventData*)
    {
        // The reverse of the creation: the events are disconnected while the members they refer to
        // still exist.
        frame.BindEvents(false);
        frame.DeleteMembers();
        return false;
    }
    WBool Clicked(WObject*, WEventData*)
    {
        ++clicks;
        return false;
    }

private:
    static const WEventTableEntry clickTable[];
    FormFrame frame;
};

// One table serves both buttons. The NullEvent entry marks its end.
const WEventTableEntry FramedForm::clickTable[] = {
    {ClickEvent, WHandler(&FramedForm::Clicked), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

TEST(FormFrame, AMemberThatCannotBeAllocatedStaysNullAndTheRestIsBuilt)
{
    FramedForm form;
    EXPECT_EQ(form.ok, nullptr) << "constructed: every member null";
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.cancel, nullptr);
    ASSERT_NE(form.ok, nullptr);
    ASSERT_NE(form.edit, nullptr);
    // The ids 1 and 3 given in SetMembers must lead to these very controls of the dialog, although
    // the member between them is missing.
    EXPECT_EQ(form.ok->GetNative(), GuiTest::Control(form.GetNative(), 1));
    EXPECT_EQ(form.edit->GetNative(), GuiTest::Control(form.GetNative(), 3));
    EXPECT_EQ(form.edit->GetName(), WString("edit"));
    EXPECT_EQ(form.edit->GetNative()->GetToolTipText(), "Type here");
    EXPECT_EQ(form.GetCancelButton(), nullptr) << "the refused button's settings were not made";
    form.Close();
    // The window may outlast the call to Close, so the pointers are checked only once it has gone.
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form.GetNative() == nullptr; }));
    EXPECT_EQ(form.ok, nullptr);
    EXPECT_EQ(form.edit, nullptr);
}

TEST(FormFrame, EachOpeningConnectsItsTablesOnceWithNewMembers)
{
    FramedForm form;
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_TRUE(form.Open()) << opening;
        GuiTest::Click(form.ok->GetNative());
        // One click per opening must give a count equal to the opening's number. A handler still
        // connected from the first opening would add a click in the second.
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return form.clicks == opening; })) << opening;
        form.Destroy();
        EXPECT_EQ(form.ok, nullptr) << opening;
    }
    // Lets late events arrive, so that a surplus click would still be counted.
    GuiTest::Pump();
    EXPECT_EQ(form.clicks, 2) << "one handler per opening";
}

} // namespace
