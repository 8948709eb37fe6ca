#include "GuiTest.hpp"
#include "ModalScript.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/native/FormNative.hpp"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include <map>
#include <string>

namespace {

// The main window with its controls in reach, opened as the program opens it.
class OpenMainWindow : public testing::Test {
protected:
    struct Probe : FormMain {
        std::map<std::string, WControl*> Controls()
        {
            return {{"cb_eval", cb_eval},     {"textb_A", textb_A},       {"textb_B", textb_B},
                    {"pictbttn_quit", pictbttn_quit}, {"lv_1", lv_1},      {"pictbttn_new", pictbttn_new},
                    {"combo_ops", combo_ops}, {"cb_show_A", cb_show_A},   {"cb_show_B", cb_show_B},
                    {"pictbttn_help", pictbttn_help}, {"label_8", label_8}, {"label_9", label_9},
                    {"pictbttn_del", pictbttn_del}, {"label_1", label_1},  {"groupb_1", groupb_1},
                    {"groupb_2", groupb_2},   {"label_2", label_2},       {"groupb_3", groupb_3},
                    {"label_3", label_3},     {"groupb_4", groupb_4},     {"pictbttn_swap", pictbttn_swap},
                    {"label_4", label_4},     {"label_5", label_5},       {"checkbox_1", checkbox_1},
                    {"label_6", label_6},     {"label_7", label_7},       {"pictbttn_ren", pictbttn_ren},
                    {"label_10", label_10},   {"label_11", label_11},     {"label_12", label_12},
                    {"groupb_5", groupb_5},   {"cb_clear_A", cb_clear_A}, {"cb_1", cb_1},
                    {"pictbttn_shw", pictbttn_shw}, {"label_13", label_13}};
        }
    };

    Probe* form = nullptr;
    ModalScript startUpHelp{{ModalScript::ClickButton("Cancel")}};

    void SetUp() override
    {
        application.SetModule(&EmbeddedResources::Program());
        form = new Probe;
        SetMainForm(form);
        ASSERT_TRUE(form->Open(nullptr));
        ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative()->IsShownOnScreen(); }));
    }
    void TearDown() override
    {
        delete form;
        SetMainForm(nullptr);
    }

    wxRect Rect(const std::string& name) { return form->Controls().at(name)->GetNative()->GetRect(); }
};

TEST_F(OpenMainWindow, BindsAllItsControlsToTheTemplateInOrder)
{
    const std::map<std::string, WControl*> controls = form->Controls();
    ASSERT_EQ(controls.size(), 35u);
    for (const auto& [name, control] : controls) {
        ASSERT_NE(control, nullptr) << name;
        ASSERT_NE(control->GetNative(), nullptr) << name << " is bound";
        EXPECT_EQ(control->GetNative()->GetParent(), form->GetClientNative()) << name;
        EXPECT_EQ(control->GetName(), WString(name));
    }
    int previous = 0;
    for (const wxWindow* child : form->GetClientNative()->GetChildren()) {
        if (!dynamic_cast<WControl*>(WindowOf(child)))
            continue;
        EXPECT_GT(child->GetId(), previous) << "tab order is id order";
        previous = child->GetId();
    }
    EXPECT_EQ(form->GetName(), WString("FormMain"));
    EXPECT_EQ(form->GetFrameNative()->GetTitle(), "Zelkora - Matrix Calculator");
    EXPECT_NE(form->GetStatusBar(), nullptr);
    EXPECT_FALSE(form->GetFrameNative()->GetIcons().IsEmpty()) << "icon 106";
}

// The template's layout scaled as a whole: one factor per axis, the one that takes the
// template's area to the client area, places and sizes every control (within rounding). A
// status bar that took room from the client area would break the vertical factor.
TEST_F(OpenMainWindow, PlacesControlsAtTheirDialogUnitPositions)
{
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog("ID_FormMain");
    ASSERT_NE(dialog, nullptr);
    const wxSize client = form->GetClientNative()->GetSize();
    const double sx = double(client.x) / dialog->rect.cx;
    const double sy = double(client.y) / dialog->rect.cy;
    EXPECT_GT(sx, 1.0) << "a dialog unit is more than a pixel at 8 points";
    EXPECT_GT(sy, 1.0);
    constexpr double rounding = 2.0;
    for (const DialogControl& control : dialog->controls) {
        const wxWindow* native = form->GetClientNative()->FindWindow(control.id);
        ASSERT_NE(native, nullptr) << control.id;
        const wxRect at = native->GetRect();
        EXPECT_NEAR(at.x, control.rect.x * sx, rounding) << control.id;
        EXPECT_NEAR(at.y, control.rect.y * sy, rounding) << control.id;
        if (control.windowClass != "COMBOBOX") {
            EXPECT_NEAR(at.width, control.rect.cx * sx, rounding) << control.id;
            EXPECT_NEAR(at.height, control.rect.cy * sy, rounding) << control.id;
        }
    }
}

TEST_F(OpenMainWindow, OpensCentredOnTheWorkArea)
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect window = form->GetNative()->GetRect();
    EXPECT_NEAR(window.x + window.width / 2, area.x + area.width / 2, 1);
    EXPECT_NEAR(window.y + window.height / 2, area.y + area.height / 2, 1);
}

TEST_F(OpenMainWindow, WideningMovesAndGrowsControlsByTheirFactors)
{
    std::map<std::string, wxRect> before;
    for (const auto& [name, control] : form->Controls())
        before[name] = control->GetNative()->GetRect();
    const wxSize client = form->GetClientNative()->GetSize();
    ASSERT_TRUE(GuiTest::ResizeClient(form->GetNative(), form->GetClientNative(), client.x + 100, client.y + 40));

    const std::map<std::string, wxRect> change = {
        {"cb_eval", {50, 0, 0, 0}},       {"cb_show_A", {50, 0, 0, 0}},     {"cb_clear_A", {50, 0, 0, 0}},
        {"label_8", {50, 0, 0, 0}},       {"label_2", {50, 0, 0, 0}},       {"label_4", {50, 0, 0, 0}},
        {"cb_show_B", {100, 0, 0, 0}},    {"cb_1", {100, 0, 0, 0}},         {"pictbttn_quit", {100, 0, 0, 0}},
        {"pictbttn_help", {100, 0, 0, 0}}, {"label_5", {100, 0, 0, 0}},     {"label_11", {100, 0, 0, 0}},
        {"label_12", {100, 0, 0, 0}},     {"textb_A", {0, 0, 50, 0}},       {"groupb_1", {0, 0, 50, 0}},
        {"groupb_3", {0, 0, 50, 0}},      {"textb_B", {50, 0, 50, 0}},      {"groupb_2", {50, 0, 50, 0}},
        {"groupb_4", {50, 0, 50, 0}},     {"checkbox_1", {50, 0, 50, 0}},   {"combo_ops", {25, 0, 25, 0}},
        {"label_3", {0, 0, 25, 0}},       {"lv_1", {0, 0, 100, 40}},        {"groupb_5", {0, 0, 100, 40}},
    };
    for (const auto& [name, control] : form->Controls()) {
        const wxRect was = before[name];
        const auto found = change.find(name);
        const wxRect by = found == change.end() ? wxRect() : found->second;
        EXPECT_EQ(control->GetNative()->GetRect(),
                  wxRect(was.x + by.x, was.y + by.y, was.width + by.width, was.height + by.height))
            << name;
    }
}

TEST_F(OpenMainWindow, DeletingTheObjectWithItsWindowOpenDestroysTheWindowFirst)
{
    WControl* const list = form->Controls().at("lv_1");
    ASSERT_EQ(WindowOf(list->GetNative()), list);
    const wxWindow* listNative = list->GetNative();
    delete form;
    form = nullptr;
    EXPECT_EQ(WindowOf(listNative), nullptr) << "the destroy handler deleted the controls";
}

// The close box on the main window, and on a window of the same class that is not the main one.
class ClosingTheWindow : public OpenMainWindow, public testing::WithParamInterface<bool> {};

TEST_P(ClosingTheWindow, DestroysItWithItsControlsAndQuitsOnlyForTheMainWindow)
{
    const bool isMainWindow = GetParam();
    if (!isMainWindow)
        SetMainForm(nullptr);
    GuiTest::PressCloseBox(form->GetNative());
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative() == nullptr; }));
    for (const auto& [name, control] : form->Controls())
        EXPECT_EQ(control, nullptr) << name << " deleted by the destroy handler";
    EXPECT_EQ(form->GetStatusBar(), nullptr) << "the platform's destroy handler ran after the form's";
    GuiTest::Later([] { application.Quit(7); });
    EXPECT_EQ(static_cast<WInt>(application.MessageLoop().wParam), isMainWindow ? 0 : 7);
}

INSTANTIATE_TEST_SUITE_P(MainOrNot, ClosingTheWindow, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "MainWindow" : "AnotherWindow";
                         });

} // namespace
