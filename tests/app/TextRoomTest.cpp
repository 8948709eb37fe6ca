#include "GuiTest.hpp"
#include "ModalScript.hpp"

#include "app/ApplicationClass.hpp"
#include "app/FormInfo.hpp"
#include "app/FormMain.hpp"
#include "app/FormVal.hpp"
#include "engine/Korvane.hpp"
#include "platform/core/fonts/FontFamily.hpp"
#include "platform/core/layout/DialogBaseUnits.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/forms/FormNative.hpp"
#include "platform/ui/toolkit/NativeFont.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WFont.hpp"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/fontutil.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t staticNoPrefix = 0x80;
// The creator's digits-only size boxes.
constexpr int creatorRowsBox = 108;
constexpr int creatorColumnsBox = 110;

// The texts of one window that do not fit their room, described for the failure message.
using Overflows = std::vector<std::string>;

// The label that draws the given text inside widget (the widget itself for a static text, the
// child of a button or check box, the title of a group box); null when none draws it.
GtkWidget* LabelShowing(GtkWidget* widget, const std::string& text)
{
    if (GTK_IS_LABEL(widget))
        return gtk_label_get_text(GTK_LABEL(widget)) == text ? widget : nullptr;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        struct Search {
            const std::string& text;
            GtkWidget*& found;
        } search{text, found};
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                auto* s = static_cast<Search*>(data);
                if (!s->found)
                    s->found = LabelShowing(child, s->text);
            },
            &search);
    }
    return found;
}

// A template text as the control shows it: "&&" is an ampersand, a single "&" marks a mnemonic.
std::string ShownText(const std::string& templateText)
{
    std::string shown;
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        if (templateText[i] == '&' && i + 1 < templateText.size())
            ++i;
        shown += templateText[i];
    }
    return shown;
}

// The part of the label's allocation inside its control's: GTK draws no further. Both are in the
// coordinates of the window they draw on.
GdkRectangle RoomOf(GtkWidget* control, GtkWidget* label)
{
    GuiTest::WaitUntil([&] { return gtk_widget_get_allocated_width(label) > 1; }, 2000);
    GtkAllocation labelArea;
    GtkAllocation controlArea;
    gtk_widget_get_allocation(label, &labelArea);
    gtk_widget_get_allocation(control, &controlArea);
    if (label == control)
        return labelArea;
    if (gtk_widget_get_has_window(control))
        controlArea.x = controlArea.y = 0;
    GdkRectangle room{0, 0, 0, 0};
    gdk_rectangle_intersect(&labelArea, &controlArea, &room);
    return room;
}

// Notes the text when what it needs is more than its room.
void Check(const std::string& what, const wxString& text, const wxFont& font, wxSize needed, const GdkRectangle& room,
           Overflows& overflows)
{
    if (needed.x <= room.width && needed.y <= room.height)
        return;
    std::ostringstream out;
    out << what << " \"" << text.utf8_string() << "\" in " << font.GetFaceName().utf8_string() << " "
        << font.GetPointSize() << (font.GetWeight() >= wxFONTWEIGHT_BOLD ? " bold" : "") << " needs " << needed.x
        << " x " << needed.y << ", has " << room.width << " x " << room.height;
    overflows.push_back(out.str());
}

// Measures the text in the control's own font and holds it against the room that the control
// gives the label drawing it: the width of a single line, the height of the label's lines.
void Measure(wxWindow* control, GtkWidget* label, const std::string& what, Overflows& overflows)
{
    const GdkRectangle room = RoomOf(control->GetHandle(), label);
    const wxString text = wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label)));
    const wxFont font = control->GetFont();
    // The lines as the label sets them, in the control's font: wrapped at the label's width if
    // it wraps, with the label's line spacing.
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), &width, &height);
    if (!gtk_label_get_line_wrap(GTK_LABEL(label)))
        control->GetTextExtent(text, &width, nullptr, nullptr, nullptr, &font);
    Check(what, text, font, wxSize(width, height), room, overflows);
}

// An edit box's text against the entry's text area.
void MeasureEntry(wxWindow* control, const std::string& what, Overflows& overflows)
{
    GtkEntry* const entry = GTK_ENTRY(control->GetHandle());
    const wxString text = wxString::FromUTF8(gtk_entry_get_text(entry));
    if (text.empty())
        return;
    const wxFont font = control->GetFont();
    int width = 0;
    int height = 0;
    control->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    GuiTest::WaitUntil([&] { return gtk_widget_get_allocated_width(GTK_WIDGET(entry)) > 1; }, 2000);
    GdkRectangle room;
    gtk_entry_get_text_area(entry, &room);
    Check(what, text, font, wxSize(width, height), room, overflows);
}

// The control with the id on the screen inside root: the wizard keeps the pages it left, hidden.
wxWindow* ShownControl(wxWindow* root, int id)
{
    for (wxWindow* child : root->GetChildren()) {
        if (child->GetId() == id && child->IsShownOnScreen())
            return child;
        if (wxWindow* inner = ShownControl(child, id))
            return inner;
    }
    return nullptr;
}

// Every text of the template's controls inside root that does not fit.
Overflows OverflowsOf(wxWindow* root, const char* templateName)
{
    const DialogTemplate* dialog = EmbeddedResources::Program().FindDialog(templateName);
    Overflows overflows;
    if (!dialog) {
        overflows.push_back(std::string("no template ") + templateName);
        return overflows;
    }
    for (const DialogControl& control : dialog->controls) {
        wxWindow* const native = ShownControl(root, control.id);
        const std::string what = std::string(templateName) + " control " + std::to_string(control.id);
        if (!native)
            continue;
        if (GTK_IS_ENTRY(native->GetHandle())) {
            MeasureEntry(native, what, overflows);
            continue;
        }
        // A list view's window text is never drawn, nor is a picture's resource name.
        if (control.text.empty() || control.textIsResourceId || control.windowClass == "SysListView32")
            continue;
        const bool noPrefix = control.windowClass == "STATIC" && (control.style & staticNoPrefix);
        GtkWidget* const label = LabelShowing(native->GetHandle(), noPrefix ? control.text : ShownText(control.text));
        if (!label) {
            overflows.push_back(what + " does not show \"" + control.text + "\"");
            continue;
        }
        Measure(native, label, what, overflows);
    }
    return overflows;
}

// The wizard's own buttons, which no template holds.
void AddButtonOverflows(wxWindow* root, Overflows& overflows)
{
    for (wxWindow* child : root->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->IsShownOnScreen()) {
            const std::string text = button->GetLabelText().utf8_string();
            if (GtkWidget* label = LabelShowing(button->GetHandle(), text))
                Measure(button, label, "button", overflows);
        }
        AddButtonOverflows(child, overflows);
    }
}

std::string Listed(const Overflows& overflows)
{
    std::string list;
    for (const std::string& overflow : overflows)
        list += "\n  " + overflow;
    return list;
}

// The template faces come out in the faces installed for them, not in a fallback, and the form
// font has the dialog base units the templates were drawn with.
TEST(TemplateFaces, AreDrawnInTheFacesInstalledForThem)
{
    wxWindow* const window = new wxFrame(nullptr, wxID_ANY, "faces");
    for (const char* description : {"8.MS Sans Serif", "12.MS Serif.Bold", "7.Small Fonts"}) {
        const WFont font(description);
        const wxFont native = font.ToNative();
        PangoFont* const loaded = pango_context_load_font(gtk_widget_get_pango_context(window->GetHandle()),
                                                          native.GetNativeFontInfo()->description);
        ASSERT_NE(loaded, nullptr) << description;
        PangoFontDescription* const found = pango_font_describe(loaded);
        EXPECT_EQ(std::string(pango_font_description_get_family(found)), InstalledFaceOf(font.GetFace()))
            << description << ": is its font package installed?";
        pango_font_description_free(found);
        g_object_unref(loaded);
    }
    const wxFont formFont = WFont("8.MS Sans Serif").ToNative();
    int alphabet = 0;
    int height = 0;
    window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &alphabet, &height, nullptr, nullptr,
                          &formFont);
    const DialogBaseUnits units = DialogBaseUnits::FromFontMetrics(alphabet, height);
    EXPECT_EQ(units.cx, 6);
    EXPECT_EQ(units.cy, 13);
    window->Destroy();
}

class TextRoom : public testing::Test {
protected:
    TextRoom() { application.SetModule(&EmbeddedResources::Program()); }
};

// The start-up wizard on each of its pages, then the main window behind it.
TEST_F(TextRoom, EveryTextOfTheWizardPagesAndTheMainWindowFits)
{
    Overflows wizard;
    ModalScript startUp({[&](wxWindow* sheet) {
        for (int page = 1; page <= 7; ++page) {
            GuiTest::Pump();
            const std::string name = "ID_TabForm" + std::to_string(page);
            for (const std::string& overflow : OverflowsOf(sheet, name.c_str()))
                wizard.push_back(overflow);
            if (page < 7)
                GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Next >"));
        }
        AddButtonOverflows(sheet, wizard);
        GuiTest::Click(GuiTest::ButtonLabelled(sheet, "Cancel"));
    }});
    auto* form = new FormMain;
    mainForm = form;
    ASSERT_TRUE(form->Open(nullptr));
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative()->IsShownOnScreen(); }));
    GuiTest::Pump();
    const Overflows main = OverflowsOf(form->GetClientNative(), "ID_FormMain");
    delete form;
    mainForm = nullptr;
    EXPECT_EQ(startUp.Seen(), 1);
    EXPECT_TRUE(wizard.empty()) << Listed(wizard);
    EXPECT_TRUE(main.empty()) << Listed(main);
}

// GTK cannot draw a control in less room than its text needs, and says so on stderr at every
// size change; the harness fails the test on any such message.
TEST_F(TextRoom, TheMainWindowGivesGtkTheRoomItNeedsAtStartAndOnResizes)
{
    ModalScript startUp({ModalScript::ClickButton("Cancel")});
    auto* form = new FormMain;
    mainForm = form;
    ASSERT_TRUE(form->Open(nullptr));
    ASSERT_TRUE(GuiTest::WaitUntil([&] { return form->GetNative()->IsShownOnScreen(); }));
    const wxSize start = form->GetClientNative()->GetClientSize();
    for (const wxSize change : {wxSize(60, 20), wxSize(-30, 0), wxSize(0, 0)})
        EXPECT_TRUE(
            GuiTest::ResizeClient(form->GetNative(), form->GetClientNative(), start.x + change.x, start.y + change.y));
    GuiTest::PumpFor(100);
    delete form;
    mainForm = nullptr;
}

// The creator as it opens, and with its size boxes at the widest value their spinners step to.
TEST_F(TextRoom, EveryTextOfTheMatrixCreatorFits)
{
    FormInfo form;
    FormInfoFDXStruct record;
    __FormInfo_Base::SetFDXDefaults(&record);
    Overflows overflows;
    Overflows widest;
    ModalScript script({[&](wxWindow* dialog) {
        GuiTest::Pump();
        overflows = OverflowsOf(dialog, "ID_FormInfo");
        for (const int sizeBox : {creatorRowsBox, creatorColumnsBox})
            static_cast<wxTextCtrl*>(GuiTest::Control(dialog, sizeBox))->ChangeValue("9999");
        GuiTest::Pump();
        widest = OverflowsOf(dialog, "ID_FormInfo");
        GuiTest::Click(GuiTest::ButtonLabelled(dialog, "Cancel"));
    }});
    form.Open(nullptr, &record);
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
    EXPECT_TRUE(widest.empty()) << Listed(widest);
}

TEST_F(TextRoom, EveryTextOfTheViewerFits)
{
    FormVal form;
    WString name = "M";
    WString comment = "comment";
    Korvane matrix(2, 2);
    Overflows overflows;
    ModalScript script({[&](wxWindow* window) {
        GuiTest::Pump();
        overflows = OverflowsOf(window, "ID_FormVal");
        GuiTest::Click(GuiTest::ButtonLabelled(window, "Cancel"));
    }});
    form.Edit(nullptr, name, matrix, comment);
    EXPECT_EQ(script.Seen(), 1);
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
}

} // namespace
