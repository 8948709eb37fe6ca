/*
 * Plays a list of steps against the modal windows of a test. The constructor installs one hook
 * that hands each window to the step at its position, and the destructor removes it. The static
 * functions build steps that find a control in the window they are given and act on it through
 * GuiTest.
 */
#include "ModalScript.hpp"

#include "GuiTest.hpp"
#include "platform/ui/toolkit/WModalHook.hpp"

#include <gtest/gtest.h>

ModalScript::ModalScript(std::vector<Step> steps) : _steps(std::move(steps))
{
    WModalHook::Install([this](wxWindow* window) {
        // Counted before the step runs, so a modal window that the step itself brings up gets the
        // next step.
        const int index = _seen++;
        if (index < static_cast<int>(_steps.size()))
            _steps[index](window);
        else {
            ADD_FAILURE() << "an unexpected modal window came up: " << window->GetLabel();
            // Closed as well as reported, since no step is left to end this window.
            GuiTest::PressCloseBox(window);
        }
    });
}

ModalScript::~ModalScript()
{
    // The hook holds a pointer to this object, so it must not outlive it.
    WModalHook::Remove();
}

ModalScript::Step ModalScript::ClickButton(const wxString& label)
{
    return [label](wxWindow* window) {
        wxWindow* button = GuiTest::ButtonLabelled(window, label);
        ASSERT_NE(button, nullptr) << "no button " << label;
        GuiTest::Click(button);
    };
}

ModalScript::Step ModalScript::ClickId(int id)
{
    return [id](wxWindow* window) {
        wxWindow* control = GuiTest::Control(window, id);
        ASSERT_NE(control, nullptr) << "no control " << id;
        GuiTest::Click(control);
    };
}

ModalScript::Step ModalScript::PressCloseBox()
{
    return [](wxWindow* window) { GuiTest::PressCloseBox(window); };
}
