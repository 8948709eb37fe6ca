#include "LargeBlocks.hpp"
#include "MainWindowTest.hpp"

#include "platform/ui/toolkit/WEventLoop.hpp"

#include <gtest/gtest.h>

namespace {

// A modal window over the main window that another X client destroys without a close request.
struct DestroyedModal {
    const char* name;
    WBool (FormMain::*open)(WObject*, WEventData*);
};

class ModalDestroyedFromOutside : public MainWindowTest, public testing::WithParamInterface<DestroyedModal> {};

// The window ends as its close box ends it (the creator and the viewer as cancelled, the delete
// question answered No, the wizard cancelled): the listed matrix stays as it was, and the main
// window goes on.
TEST_P(ModalDestroyedFromOutside, EndsAsItsCloseBoxWouldAndTheMainWindowGoesOn)
{
    form->AddMatrix(Korvane(1000, 200), "", "");
    const Korvane before = MatrixAt(0);
    form->MenuSelectAllClick(form, nullptr);
    ModalScript script({[](wxWindow* modal) { GuiTest::DestroyFromOutside(modal); }});
    FormMain& main = *form;
    (main.*GetParam().open)(&main, nullptr);
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_EQ(form->lv_1->GetCount(), 1);
    EXPECT_EQ(LargeBlocks::Alive(), 1);
    EXPECT_TRUE(SameBits(before, MatrixAt(0)));
    EXPECT_FALSE(WEventLoop::QuitPending());
    EXPECT_TRUE(TopLevel()->IsShownOnScreen());
    EXPECT_TRUE(TopLevel()->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modal, ModalDestroyedFromOutside,
                         testing::Values(DestroyedModal{"Creator", &FormMain::NewClick},
                                         DestroyedModal{"Viewer", &FormMain::MenuPropertiesClick},
                                         DestroyedModal{"DeleteQuestion", &FormMain::MenuDeleteClick},
                                         DestroyedModal{"HelpWizard", &FormMain::HelpClick}),
                         [](const testing::TestParamInfo<DestroyedModal>& info) { return info.param.name; });

} // namespace
