#pragma once

#include "GuiTest.hpp"
#include "MainWindowProbe.hpp"
#include "ModalScript.hpp"

#include "engine/Korvane.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <gtest/gtest.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The main window opened as the program opens it, with the start-up help cancelled, and deleted
// afterwards; its state and controls in reach of the tests. A fixture whose tests answer the
// start-up help themselves overrides SetUp and opens the window with OpenWith.
class MainWindowTest : public testing::Test {
protected:
    MainWindowProbe* form = nullptr;

    void SetUp() override { Open(); }
    void TearDown() override;

    // Opens the window with the start-up help answered by the step, and waits until real input
    // can reach it.
    void OpenWith(ModalScript::Step startUpHelp);
    void Open() { OpenWith(ModalScript::ClickButton("Cancel")); }

    // Lists a matrix of random values under the name (the default name when empty).
    WInt List(std::uint32_t rows, std::uint32_t cols, const char* name = "", const char* comment = "");
    Korvane& MatrixAt(WInt index) const;
    std::string NameAt(WInt index) const;
    std::string CommentAt(WInt index) const;
    // Puts an item into an operand slot with its name in the box, as a drop leaves them.
    void SetOperands(WInt first, WInt second);

    // The native window of a control or of the form.
    static wxWindow* Native(const WWindow* window) { return window->GetNative(); }
    wxWindow* TopLevel() const;
    // The middle of a window, on the screen.
    static wxPoint CentreOnScreen(const wxWindow* window);
    // Dispatches until the condition holds, for what real input makes happen.
    static bool Eventually(const std::function<bool()>& condition) { return GuiTest::WaitUntil(condition, 3000); }
    // A native click on a button of the main window.
    static void Press(const WWindow* button) { GuiTest::Click(button->GetNative()); }
};

// The text of a message box: its static texts, joined.
std::string MessageTextOf(wxWindow* box);

// A modal step that notes the caption and text of a message box and answers it with a button.
ModalScript::Step Answer(const char* button, std::vector<std::string>* seen = nullptr);

// Whether two matrices have the same size and the same bits in every element.
testing::AssertionResult SameBits(Korvane expected, Korvane actual);
