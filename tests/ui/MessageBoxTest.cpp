/*
 * Shows message boxes of each button set and checks which answer comes back when a button is
 * clicked, the close box is pressed or the window is destroyed. Message returns only once its box
 * has gone, so each test first sets up a ModalScript whose step acts on the box during the call.
 * Values the step stores in local variables are read after Message returns.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"

#include "platform/ui/forms/WMessageBox.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

// One case: the box's style, the step that answers it and the result Message must return.
struct Answering {
    WUInt style;
    ModalScript::Step step;
    WInt result;
};

TEST(WMessageBox, ReturnsTheAnswerGiven)
{
    // The close box answers Cancel where there is such a button, and OK in a box that has only OK.
    const Answering cases[] = {
        {WMessageBox::YesNo | WMessageBox::IconQuestion, ModalScript::ClickButton("Yes"), WMessageBox::ResultYes},
        {WMessageBox::YesNo, ModalScript::ClickId(WMessageBox::ResultNo), WMessageBox::ResultNo},
        {WMessageBox::OKCancel, ModalScript::PressCloseBox(), WMessageBox::ResultCancel},
        {WMessageBox::OK | WMessageBox::IconExclamation, ModalScript::PressCloseBox(), WMessageBox::ResultOK},
        {WMessageBox::YesNoCancel, ModalScript::ClickButton("Cancel"), WMessageBox::ResultCancel},
    };
    for (const Answering& answering : cases) {
        // Built anew for every case, so that Seen counts the box of this case alone.
        ModalScript script({answering.step});
        EXPECT_EQ(WMessageBox::Message(nullptr, "Sure?", "Matrix Manipulation", answering.style), answering.result)
            << answering.style;
        EXPECT_EQ(script.Seen(), 1);
    }
}

TEST(WMessageBox, ShowsItsCaptionAndText)
{
    wxString caption;
    ModalScript script({[&](wxWindow* box) {
        caption = box->GetLabel();
        GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
    }});
    WMessageBox::Message(nullptr, "Need two operands", "Matrix Operation");
    EXPECT_EQ(caption, "Matrix Operation");
}

TEST(WMessageBox, LongTextWrapsInsteadOfWideningTheBox)
{
    int width = 0;
    ModalScript script({[&](wxWindow* box) {
        width = box->GetSize().x;
        GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
    }});
    std::string text;
    // 100 words of 7 characters make one line of 700, far too long for a box under 600 pixels.
    for (int word = 0; word < 100; ++word)
        text += "matrix ";
    WMessageBox::Message(nullptr, text, "Long");
    // Still 0 if the step never ran, which the upper limit alone would let pass.
    EXPECT_GT(width, 0);
    EXPECT_LT(width, 600);
}

TEST(WMessageBox, YesNoBoxIgnoresItsCloseBox)
{
    int seen = 0;
    ModalScript script({[&](wxWindow* box) {
        GuiTest::PressCloseBox(box);
        // The click on No is put off so that the close request can take effect first. Had that
        // closed the box, the answer would not come from this button.
        GuiTest::Later([box, &seen] {
            ++seen;
            GuiTest::Click(GuiTest::ButtonLabelled(box, "No"));
        });
    }});
    EXPECT_EQ(WMessageBox::Message(nullptr, "Delete?", "Matrix Manipulation", WMessageBox::YesNo),
              WMessageBox::ResultNo);
    EXPECT_EQ(seen, 1);
}

// Another X client destroys the box's window: the box answers its last button, the answer that
// changes least, also where its close box answers nothing.
TEST(WMessageBox, BoxDestroyedFromOutsideAnswersItsLastButton)
{
    // The steps stay empty because all cases share the one in the loop.
    const Answering cases[] = {
        {WMessageBox::YesNo, {}, WMessageBox::ResultNo},
        {WMessageBox::YesNoCancel, {}, WMessageBox::ResultCancel},
        {WMessageBox::OKCancel, {}, WMessageBox::ResultCancel},
        {WMessageBox::OK, {}, WMessageBox::ResultOK},
    };
    for (const Answering& answering : cases) {
        ModalScript script({[](wxWindow* box) { GuiTest::DestroyFromOutside(box); }});
        EXPECT_EQ(WMessageBox::Message(nullptr, "Delete?", "Matrix Manipulation", answering.style), answering.result)
            << answering.style;
        EXPECT_EQ(script.Seen(), 1);
    }
}

} // namespace
