/*
 * Opens modal and modeless forms from test templates and checks their results, their windows and
 * the order of the events they record. A modal Open returns only after the form has ended, so a
 * ModalScript made beforehand acts on it while it runs, and the result is read afterwards. A
 * modeless Open returns at once and the test drives the form itself. The forms defined here
 * connect their control handlers from CreateEvent, since the controls' windows are not there
 * earlier.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "TestForms.hpp"

#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

TEST(ModalForm, ClosedWithItsCloseBoxGivesResultZero)
{
    ModalScript script({ModalScript::PressCloseBox()});
    ModalForm form;
    // A result set before the form opens must not survive into the run: the close box gives 0, not
    // 5.
    form.EndDialog(5);
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_EQ(form.GetResult(), 0);
    EXPECT_EQ(*form.events, (Events{"create", "close", "destroy with window"}));
    EXPECT_EQ(form.GetNative(), nullptr);
}

// A modal form whose OK button ends it with 1, connected the way generated forms connect theirs.
class OkForm : public ModalForm {
public:
    // Bound to its window only in BindOk, so it has none while the form is closed.
    WCommandButton ok;

    OkForm() { AddEventHandler(CreateEvent, this, WHandler(&OkForm::BindOk)); }

    WBool BindOk(WObject*, WEventData*)
    {
        ok.LoadWindow(this, 1);
        ok.AddEventHandler(ClickEvent, this, WHandler(&OkForm::OkClick));
        return false;
    }
    WBool OkClick(WObject*, WEventData*)
    {
        EndDialog(1);
        return false;
    }
};

TEST(ModalForm, EndDialogFromAButtonGivesItsResult)
{
    ModalScript script({ModalScript::ClickId(1)});
    OkForm form;
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(form.GetResult(), 1);
    // No "close" is recorded: EndDialog ends the run without going through the close handler that
    // the close box triggers.
    EXPECT_EQ(*form.events, (Events{"create", "destroy with window"}));
}

// Ends itself while it is being created, as the help wizard's form does.
class SelfEndingForm : public ModalForm {
public:
    bool wasShown = false;

    SelfEndingForm() { AddEventHandler(CreateEvent, this, WHandler(&SelfEndingForm::EndAtOnce)); }

    WBool EndAtOnce(WObject*, WEventData*)
    {
        // Asks to be shown before ending, so the check below proves that EndDialog wins over an
        // explicit Show.
        Show(true);
        EndDialog(1);
        wasShown = GetNative()->IsShown();
        return false;
    }
};

TEST(ModalForm, EndedDuringCreationIsNeverShown)
{
    // An empty script has no step to play; it is here only to count the windows that come up.
    ModalScript script({});
    SelfEndingForm form;
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_FALSE(form.wasShown);
    EXPECT_EQ(script.Seen(), 0) << "the modal hook sees only windows that come up";
    EXPECT_EQ(form.GetResult(), 1);
    EXPECT_EQ(*form.events, (Events{"create", "destroy with window"}));
}

TEST(ModalForm, DestroyEndsTheRunWithZero)
{
    ModalForm form;
    // The form is declared before the script because the step refers to it and destroys it in the
    // middle of its own run.
    ModalScript script({[&](wxWindow*) { EXPECT_TRUE(form.Destroy()); }});
    // As with the close box, this early 3 must not come back as the result.
    form.EndDialog(3);
    ASSERT_TRUE(form.Open("ID_Modal"));
    EXPECT_EQ(form.GetResult(), 0);
    EXPECT_EQ(*form.events, (Events{"create", "destroy with window"}));
}

TEST(ModalForm, OtherWindowsAreDisabledWhileItRuns)
{
    ModelessForm owner;
    ASSERT_TRUE(owner.Open("ID_Controls"));
    // Starts as true, so only the reading taken during the run can make it false.
    bool ownerEnabled = true;
    ModalScript script({[&](wxWindow* window) {
        ownerEnabled = owner.GetNative()->IsEnabled();
        GuiTest::PressCloseBox(window);
    }});
    ModalForm form;
    ASSERT_TRUE(form.Open("ID_Modal", &owner));
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(owner.GetNative()->IsEnabled());
}

TEST(ModelessForm, DeletingTheObjectRunsItsDestroyHandlerWhileTheWindowExists)
{
    auto* form = new ModelessForm;
    ASSERT_TRUE(form->Open("ID_Controls"));
    // Copied out before the delete, because the record is read after the form object has gone.
    const auto events = form->events;
    delete form;
    EXPECT_EQ(*events, (Events{"create", "destroy with window"}));
}

TEST(ModelessForm, DestroyReportsWhetherThereWasAWindow)
{
    ModelessForm form;
    // Without a window Destroy answers false and records nothing, so three calls leave a single
    // "destroy with window".
    EXPECT_FALSE(form.Destroy());
    ASSERT_TRUE(form.Open("ID_Controls"));
    EXPECT_TRUE(form.Destroy());
    EXPECT_FALSE(form.Destroy());
    EXPECT_EQ(*form.events, (Events{"create", "destroy with window"}));
}

TEST(ModelessForm, ClosingDestroysTheWindowThroughThePlatformsHandler)
{
    ModelessForm form;
    ASSERT_TRUE(form.Open("ID_Controls"));
    form.Close();
    // The window need not be gone when Close returns, so the test keeps events running until it
    // is.
    EXPECT_TRUE(GuiTest::WaitUntil([&] { return form.GetNative() == nullptr; }));
    EXPECT_EQ(*form.events, (Events{"create", "close", "destroy with window"}));
}

TEST(ModelessForm, ChildTemplateBecomesAPanelInItsParent)
{
    ModelessForm parent;
    ASSERT_TRUE(parent.Open("ID_Controls"));
    ModelessForm page;
    ASSERT_TRUE(page.Open("ID_Page", &parent));
    // A child template's window hangs below the parent's client window, not below its frame.
    EXPECT_EQ(page.GetNative()->GetParent(), parent.GetClientNative());
    EXPECT_NE(GuiTest::Control(page.GetClientNative(), 401), nullptr);
    parent.Destroy();
    // The page object outlives its window and must drop the pointer to it when the parent takes
    // the window down.
    EXPECT_EQ(page.GetNative(), nullptr);
    EXPECT_EQ(*page.events, (Events{"create", "destroy with window"})) << "the page's window goes with its parent's";
}

// A form in the generated pattern: its create handler connects a table on its control, its
// destroy handler disconnects it and deletes the control.
class TableForm : public ModelessForm {
public:
    // Set between Create and Gone, null otherwise; a test may use it only while the form is open.
    WCommandButton* push = nullptr;
    int clicks = 0;

    TableForm() { AddEventTable(_formTable, this); }
    ~TableForm() override
    {
        // Has to come first. Destroy raises DestroyEvent, which reaches Gone only while the form's
        // table is still connected, and Gone is what deletes the button. It also has to happen
        // here, while this class's members still exist.
        Destroy();
        RemoveEventTable(_formTable, this);
    }

    WBool Create(WObject*, WEventData*)
    {
        push = new WCommandButton;
        push->LoadWindow(this, 201);
        push->AddEventTable(_pushTable, this);
        return false;
    }
    WBool Gone(WObject*, WEventData*)
    {
        // Disconnected before the button is deleted, since the call needs the live object.
        push->RemoveEventTable(_pushTable, this);
        delete push;
        push = nullptr;
        return false;
    }
    WBool PushClick(WObject*, WEventData*)
    {
        ++clicks;
        return false;
    }

private:
    static const WEventTableEntry _formTable[];
    static const WEventTableEntry _pushTable[];
};

// Connected once in the constructor and kept over all openings, unlike the button's table, which
// comes and goes with each window. The NullEvent row marks the end of a table.
const WEventTableEntry TableForm::_formTable[] = {
    {CreateEvent, WHandler(&TableForm::Create), nullptr, 0},
    {DestroyEvent, WHandler(&TableForm::Gone), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry TableForm::_pushTable[] = {
    {ClickEvent, WHandler(&TableForm::PushClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

TEST(ModelessForm, HandlerTablesDoNotPileUpOverRepeatedOpenings)
{
    TableForm form;
    for (int opening = 1; opening <= 3; ++opening) {
        ASSERT_TRUE(form.Open("ID_Controls"));
        GuiTest::Click(form.push->GetNative());
        // The count goes 1, 2, 3. A handler connected twice would already give 1 + 2 = 3 at the
        // second opening.
        EXPECT_EQ(form.clicks, opening) << "one click, one call, at opening " << opening;
        form.Destroy();
        EXPECT_EQ(form.push, nullptr);
    }
}

} // namespace
