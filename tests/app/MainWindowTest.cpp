/*
 * Opens the main window under a modal script, waits until input can reach it, and gives the tests
 * short ways to fill and read its list. OpenWith has to run before the helpers that go through
 * form, and TearDown deletes what it created. The free functions at the end read and answer
 * message boxes and compare matrices.
 */
#include "MainWindowTest.hpp"

#include "app/ApplicationClass.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"

#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <bit>
#include <gtk/gtk.h>
#include <utility>

void MainWindowTest::OpenWith(ModalScript::Step startUpHelp)
{
    application.SetModule(&EmbeddedResources::Program());
    // The script stays in scope through Open and both waits, so the start-up help finds its answer
    // whichever of them brings it up.
    ModalScript script({std::move(startUpHelp)});
    form = new MainWindowProbe;
    SetMainForm(form);
    ASSERT_TRUE(form->Open(nullptr));
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative()->IsShownOnScreen(); }));
    // Real input reaches the window only once the X server has mapped it, which a busy machine
    // reports some time after the toolkit shows it.
    GdkWindow* window = gtk_widget_get_window(TopLevel()->GetHandle());
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return !(gdk_window_get_state(window) & GDK_WINDOW_STATE_WITHDRAWN); }));
}

void MainWindowTest::TearDown()
{
    // A test that has deleted the form itself sets the pointer to null, which makes this delete do
    // nothing.
    delete form;
    SetMainForm(nullptr);
}

WInt MainWindowTest::List(std::uint32_t rows, std::uint32_t cols, const char* name, const char* comment)
{
    Korvane matrix;
    matrix.Randomize(rows, cols, 10.0);
    return form->AddMatrix(matrix, name, comment);
}

Korvane& MainWindowTest::MatrixAt(WInt index) const
{
    // The reference is to the matrix the list item points to, not to a copy, so it must not be
    // used after the item is deleted.
    return *static_cast<Korvane*>(form->lv_1->GetItemData(index));
}

std::string MainWindowTest::NameAt(WInt index) const
{
    return form->lv_1->GetItemText(index, 0).Std();
}

std::string MainWindowTest::CommentAt(WInt index) const
{
    return form->lv_1->GetItemText(index, 2).Std();
}

void MainWindowTest::SetOperands(WInt first, WInt second)
{
    form->firstSlot = first;
    form->secondSlot = second;
    // A negative index empties the box: SetOperands(1, -1) shows item 1's name in textb_A and
    // nothing in textb_B.
    form->textb_A->SetText(first >= 0 ? form->lv_1->GetItemText(first, 0) : WString());
    form->textb_B->SetText(second >= 0 ? form->lv_1->GetItemText(second, 0) : WString());
}

wxWindow* MainWindowTest::TopLevel() const
{
    return wxGetTopLevelParent(form->GetNative());
}

wxPoint MainWindowTest::CentreOnScreen(const wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    return window->ClientToScreen(wxPoint(size.x / 2, size.y / 2));
}

namespace {

void CollectTexts(wxWindow* window, std::string& text)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            if (!text.empty())
                text += '\n';
            text += label->GetLabelText().utf8_string();
        }
        // The descent finds static texts nested in panels. A child's own text comes before those
        // of its children.
        CollectTexts(child, text);
    }
}

} // namespace

std::string MessageTextOf(wxWindow* box)
{
    std::string text;
    CollectTexts(box, text);
    return text;
}

ModalScript::Step Answer(const char* button, std::vector<std::string>* seen)
{
    // Both pointers are captured as they are, so the string and the vector must outlive the step.
    // The text is read before the click, which may close the box.
    return [button, seen](wxWindow* box) {
        if (seen)
            seen->push_back(box->GetLabel().utf8_string() + ": " + MessageTextOf(box));
        ModalScript::ClickButton(button)(box);
    };
}

testing::AssertionResult SameBits(Korvane expected, Korvane actual)
{
    // Sizes are compared first so that the loops, which count from 1, never read outside the
    // actual matrix.
    if (expected.Rows() != actual.Rows() || expected.Cols() != actual.Cols())
        return testing::AssertionFailure() << actual.Rows() << " x " << actual.Cols() << " instead of "
                                           << expected.Rows() << " x " << expected.Cols();
    for (std::uint32_t j = 1; j <= expected.Cols(); ++j)
        for (std::uint32_t i = 1; i <= expected.Rows(); ++i)
            if (std::bit_cast<std::uint64_t>(expected.At(i, j)) != std::bit_cast<std::uint64_t>(actual.At(i, j)))
                return testing::AssertionFailure()
                       << "element (" << i << ", " << j << ") is " << actual.At(i, j) << ", not " << expected.At(i, j);
    return testing::AssertionSuccess();
}
