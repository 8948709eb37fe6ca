/*
 * Opens forms from templates and checks the native wx controls that come of them: class, style,
 * text, visibility and pixel geometry. The fixture opens ID_Controls anew for each of its tests,
 * and Native finds a control by id below the client window. One test then attaches control objects
 * to those native windows and counts the events they raise. The last one stands outside the
 * fixture, as its Open has to fail and leave the form without a native window.
 */
#include "GuiTest.hpp"
#include "ModalScript.hpp"
#include "TestForms.hpp"

#include "platform/core/layout/DialogBaseUnits.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/forms/FormNative.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/toolkit/UpDownArrows.hpp"
#include "platform/ui/windows/WFont.hpp"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <typeinfo>

namespace {

struct ControlKind {
    int id;
    const std::type_info& nativeClass;
    // Bits that must all be set in the native style. Other bits are ignored, so 0 leaves the style
    // unchecked.
    long styleBits;
};

class FormFromTemplate : public testing::Test {
protected:
    ModelessForm form;

    // A fatal failure here keeps GoogleTest from running the test body, so the tests may use the
    // form's windows without checking Open again.
    void SetUp() override { ASSERT_TRUE(form.Open("ID_Controls")); }

    wxWindow* Native(int id) { return GuiTest::Control(form.GetClientNative(), id); }
};

TEST_F(FormFromTemplate, MakesANativeControlForEveryClassAndStyle)
{
    const ControlKind kinds[] = {
        {201, typeid(wxButton), 0},
        {202, typeid(wxButton), 0},
        {203, typeid(wxCheckBox), 0},
        {204, typeid(wxRadioButton), wxRB_GROUP},
        {205, typeid(wxStaticBox), 0},
        {206, typeid(wxTextCtrl), wxTE_READONLY},
        {207, typeid(wxTextCtrl), 0},
        {208, typeid(wxTextCtrl), wxTE_MULTILINE | wxVSCROLL},
        {209, typeid(wxTextCtrl), wxTE_CENTRE},
        {210, typeid(wxStaticText), 0},
        {211, typeid(wxStaticText), wxALIGN_CENTRE_HORIZONTAL},
        {212, typeid(wxStaticText), wxALIGN_RIGHT},
        {213, typeid(wxChoice), 0},
        {214, typeid(wxListCtrl), wxLC_REPORT},
        {215, typeid(UpDownArrows), 0},
        {216, typeid(wxNotebook), 0},
    };
    for (const ControlKind& kind : kinds) {
        wxWindow* native = Native(kind.id);
        // Has to stop the test on null, since typeid of a dereferenced null pointer throws
        // std::bad_typeid.
        ASSERT_NE(native, nullptr) << kind.id;
        // Compares the exact dynamic class; a class derived from the expected one would fail.
        EXPECT_EQ(typeid(*native), kind.nativeClass) << kind.id;
        EXPECT_EQ(native->GetWindowStyleFlag() & kind.styleBits, kind.styleBits) << kind.id;
    }
}

TEST_F(FormFromTemplate, TakesTextsAndVisibilityFromTheTemplate)
{
    EXPECT_EQ(Native(201)->GetLabel(), "Push");
    // GetLabelText strips mnemonic marks and turns a doubled ampersand into one, so both
    // ampersands seen here are literal text.
    EXPECT_EQ(static_cast<wxControl*>(Native(212))->GetLabelText(), "A && B") << "no-prefix statics show an ampersand";
    EXPECT_EQ(Native(210)->GetLabel(), "Left");
    EXPECT_FALSE(Native(217)->IsShown()) << "a control without the visible bit stays hidden";
    EXPECT_TRUE(Native(201)->IsShown());
    EXPECT_EQ(form.GetFrameNative()->GetTitle(), "Controls");
}

TEST_F(FormFromTemplate, ConvertsDialogUnitsWithTheFormFontsBaseUnits)
{
    int width = 0;
    int height = 0;
    const wxFont font = WFont("8.MS Sans Serif").ToNative();
    // Measures with the font passed in, not with the window's own; the two null pointers leave out
    // descent and external leading.
    form.GetClientNative()->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height,
                                          nullptr, nullptr, &font);
    const DialogBaseUnits units = DialogBaseUnits::FromFontMetrics(width, height);
    const PixelRect push = units.ToPixels(DialogRect{5, 5, 40, 14});
    EXPECT_EQ(Native(201)->GetRect(), wxRect(push.x, push.y, push.width, push.height));
    const PixelRect client = units.ToPixels(DialogRect{0, 0, 240, 200});
    EXPECT_EQ(form.GetClientNative()->GetClientSize(), wxSize(client.width, client.height));
}

TEST_F(FormFromTemplate, ControlObjectsAttachByIdAndRaiseTheirEvents)
{
    WCommandButton push;
    WTextBox edit;
    EXPECT_TRUE(push.LoadWindow(&form, 201));
    EXPECT_TRUE(edit.LoadWindow(&form, 207));
    EXPECT_EQ(push.GetNative(), Native(201));
    EXPECT_FALSE(WCommandButton().LoadWindow(&form, 999)) << "no control of that id";

    struct Counter : WObject {
        int clicks = 0;
        int changes = 0;
        // The comma operator counts first and then answers false.
        WBool Click(WObject*, WEventData*) { return ++clicks, false; }
        WBool Change(WObject*, WEventData*) { return ++changes, false; }
    } counter;
    push.AddEventHandler(ClickEvent, &counter, WHandler(&Counter::Click));
    edit.AddEventHandler(ChangeEvent, &counter, WHandler(&Counter::Change));

    GuiTest::Click(push.GetNative());
    EXPECT_EQ(counter.clicks, 1);

    edit.SetText("12");
    EXPECT_EQ(edit.GetText(), WString("12"));
    EXPECT_EQ(counter.changes, 0) << "setting the text is no user edit";
    // WriteText goes past the WTextBox straight to the native control, so the change has to come
    // back through the native event.
    static_cast<wxTextCtrl*>(edit.GetNative())->WriteText("3");
    EXPECT_EQ(counter.changes, 1);
}

TEST(FormTemplateMissing, ShowsThePlatformsMessageAndFails)
{
    wxString message;
    // The script must exist before Open, which does not return until the message box is closed.
    // The text is read before the click on OK, while the box still stands.
    ModalScript script({[&](wxWindow* box) {
        for (wxWindow* child : box->GetChildren()[0]->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                message = text->GetLabelText();
        GuiTest::Click(GuiTest::ButtonLabelled(box, "OK"));
    }});
    ModelessForm form;
    EXPECT_FALSE(form.Open("ID_Nowhere"));
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_TRUE(message.Contains("ID_Nowhere")) << message;
    EXPECT_EQ(form.GetNative(), nullptr);
    EXPECT_TRUE(form.events->empty());
}

} // namespace
