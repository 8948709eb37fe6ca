/*
 * Builds wxWidgets controls from the entries of a dialog template. The constructor measures the
 * form's font to fix the dialog base units; Create then converts an entry's rectangle to pixels,
 * picks a helper by window class and lets it translate the style bits. One bit means different
 * things to different classes, so the constants are grouped by class and a helper reads its own
 * group beside the shared WindowStyle bits. Visibility, enabled state and keyboard focus are
 * applied afterwards in one place. The controls are children of the client window, which deletes
 * them with itself.
 */
#include "platform/ui/toolkit/WTemplateControls.hpp"

#include "platform/core/resources/DialogControl.hpp"
#include "platform/core/resources/WindowStyle.hpp"
#include "platform/ui/toolkit/TextFit.hpp"
#include "platform/ui/toolkit/UpDownArrows.hpp"
#include "platform/ui/toolkit/WImages.hpp"
#include <wx/font.h>

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <strings.h>

namespace {

namespace Button {
// The low four bits hold one number, not separate flags, so they are masked and compared whole:
// style 0x23 gives type 3, AutoCheckBox, with LeftText (0x20) beside it.
constexpr std::uint32_t TypeMask = 0xF;
constexpr std::uint32_t CheckBox = 2;
constexpr std::uint32_t AutoCheckBox = 3;
constexpr std::uint32_t RadioButton = 4;
constexpr std::uint32_t ThreeState = 5;
constexpr std::uint32_t AutoThreeState = 6;
constexpr std::uint32_t GroupBox = 7;
constexpr std::uint32_t AutoRadioButton = 9;
constexpr std::uint32_t LeftText = 0x20;
} // namespace Button

namespace Edit {
constexpr std::uint32_t Center = 0x1;
constexpr std::uint32_t Right = 0x2;
constexpr std::uint32_t MultiLine = 0x4;
constexpr std::uint32_t Password = 0x20;
constexpr std::uint32_t AutoVerticalScroll = 0x40;
constexpr std::uint32_t AutoHorizontalScroll = 0x80;
constexpr std::uint32_t ReadOnly = 0x800;
constexpr std::uint32_t WantReturn = 0x1000;
constexpr std::uint32_t Number = 0x2000;
} // namespace Edit

namespace Static {
// Compare the masked type as a whole here too: Icon (0x3) has the bits of both Center and Right,
// so testing single bits would take an icon for aligned text.
constexpr std::uint32_t TypeMask = 0x1F;
constexpr std::uint32_t Center = 0x1;
constexpr std::uint32_t Right = 0x2;
constexpr std::uint32_t Icon = 0x3;
constexpr std::uint32_t LeftNoWordWrap = 0xC;
constexpr std::uint32_t Bitmap = 0xE;
constexpr std::uint32_t NoPrefix = 0x80;
} // namespace Static

namespace ComboBox {
constexpr std::uint32_t TypeMask = 0x3;
constexpr std::uint32_t Simple = 0x1;
constexpr std::uint32_t DropDownList = 0x3;
constexpr std::uint32_t Sort = 0x100;
} // namespace ComboBox

namespace ListView {
constexpr std::uint32_t TypeMask = 0x3;
constexpr std::uint32_t Report = 0x1;
constexpr std::uint32_t SmallIcon = 0x2;
constexpr std::uint32_t List = 0x3;
constexpr std::uint32_t SingleSelection = 0x4;
constexpr std::uint32_t AutoArrange = 0x100;
constexpr std::uint32_t EditLabels = 0x200;
constexpr std::uint32_t NoColumnHeader = 0x4000;
} // namespace ListView

// Ignores case, so a template may write "Button" or "BUTTON" for the same class.
bool Is(const DialogControl& control, const char* windowClass)
{
    return strcasecmp(control.windowClass.c_str(), windowClass) == 0;
}

// When the text is a resource id it names a picture, so an empty string is given instead of
// showing the number as a label.
wxString TextOf(const DialogControl& control)
{
    return control.textIsResourceId ? wxString() : wxString::FromUTF8(control.text.c_str());
}

// The sunken border wins when a control asks for both it and a static edge. The fallback serves
// controls with none of these bits: wxBORDER_NONE suppresses the border, while 0 leaves it to the
// native control's default.
long BorderOf(const DialogControl& control, long otherwise)
{
    if ((control.style & WindowStyle::Border) || (control.extendedStyle & WindowStyle::ClientEdge))
        return wxBORDER_SUNKEN;
    if (control.extendedStyle & WindowStyle::StaticEdge)
        return wxBORDER_STATIC;
    return otherwise;
}

long ScrollBarsOf(const DialogControl& control)
{
    return ((control.style & WindowStyle::VerticalScroll) ? wxVSCROLL : 0) |
           ((control.style & WindowStyle::HorizontalScroll) ? wxHSCROLL : 0);
}

// Measures the 52 letters in the given font, whatever font the window has itself. FromFontMetrics
// receives the width of the whole string, not an average per letter.
DialogBaseUnits BaseUnitsOf(wxWindow* window, const wxFont& font)
{
    int width = 0;
    int height = 0;
    window->GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height, nullptr, nullptr,
                          &font);
    return DialogBaseUnits::FromFontMetrics(width, height);
}

} // namespace

// The units are computed once, so a later change of the form's font does not affect the
// conversions of this object.
WTemplateControls::WTemplateControls(wxWindow* client, const wxFont& font, WModuleHandle module)
    : _client(client), _module(module), _units(BaseUnitsOf(client, font))
{
}

wxRect WTemplateControls::ToPixels(const DialogRect& rect) const
{
    const PixelRect pixels = _units.ToPixels(rect);
    return wxRect(pixels.x, pixels.y, pixels.width, pixels.height);
}

// The result is never null: a window class that is not recognised gets a plain panel with the
// template's id, position and size, so code that looks the control up by id still finds a window.
wxWindow* WTemplateControls::Create(const DialogControl& control) const
{
    const wxRect area = ToPixels(control.rect);
    wxWindow* native = nullptr;
    if (Is(control, "BUTTON"))
        native = CreateButton(control, area);
    else if (Is(control, "EDIT"))
        native = CreateEdit(control, area);
    else if (Is(control, "STATIC"))
        native = CreateStatic(control, area);
    else if (Is(control, "COMBOBOX"))
        native = CreateComboBox(control, area);
    else if (Is(control, "SysListView32"))
        native = CreateListView(control, area);
    else if (Is(control, "msctls_updown32"))
        native = CreateUpDown(control, area);
    else if (Is(control, "SysTabControl32"))
        native = CreateTabControl(control, area);
    else
        native = new wxPanel(_client, control.id, area.GetPosition(), area.GetSize(), BorderOf(control, wxBORDER_NONE));
    // wxWidgets creates child controls shown and enabled, so a missing Visible bit and a present
    // Disabled bit must both be acted on here.
    if (!(control.style & WindowStyle::Visible))
        native->Hide();
    if (control.style & WindowStyle::Disabled)
        native->Disable();
    // Tab passes over a control without a tab stop; a click still focuses it.
    if (!(control.style & WindowStyle::TabStop))
        native->DisableFocusFromKeyboard();
    TextFit::Apply(native);
    return native;
}

wxWindow* WTemplateControls::CreateButton(const DialogControl& control, const wxRect& area) const
{
    const wxPoint at = area.GetPosition();
    const wxSize size = area.GetSize();
    switch (control.style & Button::TypeMask) {
    case Button::CheckBox:
    case Button::AutoCheckBox:
    case Button::ThreeState:
    case Button::AutoThreeState: {
        // The type is taken again because four cases share this branch and only two of them have a
        // third state.
        const std::uint32_t type = control.style & Button::TypeMask;
        const bool threeState = type == Button::ThreeState || type == Button::AutoThreeState;
        long style = threeState ? wxCHK_3STATE : wxCHK_2STATE;
        // On a check box wxALIGN_RIGHT moves the box to the right of its text, which is what
        // LeftText asks for.
        if (control.style & Button::LeftText)
            style |= wxALIGN_RIGHT;
        return new wxCheckBox(_client, control.id, TextOf(control), at, size, style | BorderOf(control, 0));
    }
    case Button::RadioButton:
    case Button::AutoRadioButton:
        // A button with wxRB_GROUP starts a new set and the radio buttons created after it join
        // that set, so entries must be created in template order or the sets get mixed.
        return new wxRadioButton(_client, control.id, TextOf(control), at, size,
                                 (control.style & WindowStyle::Group) ? wxRB_GROUP : 0);
    case Button::GroupBox:
        return new wxStaticBox(_client, control.id, TextOf(control), at, size);
    default:
        // Image buttons are push buttons whose picture is set later.
        return new wxButton(_client, control.id, TextOf(control), at, size);
    }
}

wxWindow* WTemplateControls::CreateEdit(const DialogControl& control, const wxRect& area) const
{
    long style = BorderOf(control, wxBORDER_NONE) | ScrollBarsOf(control);
    // A multi-line box that neither scrolls down nor takes Enter holds one line: it is made a
    // single-line box, which looks like the others and leaves Enter to the default button.
    const bool manyLines = (control.style & (Edit::AutoVerticalScroll | Edit::WantReturn)) ||
                           (control.style & WindowStyle::VerticalScroll);
    // For example, 0x44 (MultiLine and AutoVerticalScroll) makes a multi-line box. 0x84 (MultiLine
    // and AutoHorizontalScroll) without a vertical scroll bar stays single-line, and its
    // horizontal scrolling bit then has no effect.
    if ((control.style & Edit::MultiLine) && manyLines) {
        style |= wxTE_MULTILINE;
        if (control.style & Edit::AutoHorizontalScroll)
            style |= wxTE_DONTWRAP;
    }
    if (control.style & Edit::ReadOnly)
        style |= wxTE_READONLY;
    if (control.style & Edit::Password)
        style |= wxTE_PASSWORD;
    // Center is tested first, so a style with both alignment bits is centred.
    if (control.style & Edit::Center)
        style |= wxTE_CENTRE;
    else if (control.style & Edit::Right)
        style |= wxTE_RIGHT;
    auto* edit = new wxTextCtrl(_client, control.id, TextOf(control), area.GetPosition(), area.GetSize(), style);
    // The control keeps its own copy of the validator, so a temporary will do. It filters
    // characters as they are typed; the template's text is already in place and is not filtered.
    if (control.style & Edit::Number)
        edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    return edit;
}

wxWindow* WTemplateControls::CreateStatic(const DialogControl& control, const wxRect& area) const
{
    const std::uint32_t type = control.style & Static::TypeMask;
    const long border = BorderOf(control, wxBORDER_NONE);
    if (type == Static::Icon || type == Static::Bitmap) {
        // The text must be a decimal number when it is marked as a resource id, because std::stoi
        // throws on anything that does not begin with one. An entry without an id still gets its
        // control, with an empty picture.
        const wxBitmap picture = control.textIsResourceId
                                     ? (type == Static::Icon ? WImages::Icon(_module, std::stoi(control.text))
                                                             : WImages::Bitmap(_module, std::stoi(control.text)))
                                     : wxBitmap();
        return new wxStaticBitmap(_client, control.id, picture, area.GetPosition(), area.GetSize(), border);
    }
    // Without wxST_NO_AUTORESIZE, setting the label below would resize the control to its text and
    // lose the template's rectangle. Types other than Center and Right stay left-aligned.
    long style = wxST_NO_AUTORESIZE | border;
    if (type == Static::Center)
        style |= wxALIGN_CENTRE_HORIZONTAL;
    else if (type == Static::Right)
        style |= wxALIGN_RIGHT;
    // Created empty because the constructor would read an ampersand as a mnemonic mark before
    // NoPrefix could be considered.
    auto* label = new wxStaticText(_client, control.id, wxString(), area.GetPosition(), area.GetSize(), style);
    // With NoPrefix "A&B" is shown as it stands; otherwise the ampersand is dropped and B becomes
    // the mnemonic.
    if (control.style & Static::NoPrefix)
        label->SetLabelText(TextOf(control));
    else
        label->SetLabel(TextOf(control));
    // GTK wraps the text at the label's width, again whenever its font changes.
    gtk_label_set_line_wrap(GTK_LABEL(label->GetHandle()), type != Static::LeftNoWordWrap);
    return label;
}

wxWindow* WTemplateControls::CreateComboBox(const DialogControl& control, const wxRect& area) const
{
    // The template's height includes the drop-down list; the box itself takes its natural height.
    const wxSize size(area.width, -1);
    // In a sorted box an added item goes to its sorted place, so callers must use the index that
    // Append returns rather than assume the end.
    const long sorted = (control.style & ComboBox::Sort) ? wxCB_SORT : 0;
    switch (control.style & ComboBox::TypeMask) {
    case ComboBox::DropDownList:
        // This kind has no editable field, so the template's text is not passed on.
        return new wxChoice(_client, control.id, area.GetPosition(), size, 0, nullptr, sorted);
    case ComboBox::Simple:
        // The list of a simple box is part of the box itself, so this case alone takes the
        // template's full height.
        return new wxComboBox(_client, control.id, TextOf(control), area.GetPosition(), area.GetSize(), 0, nullptr,
                              wxCB_SIMPLE | sorted);
    default:
        return new wxComboBox(_client, control.id, TextOf(control), area.GetPosition(), size, 0, nullptr,
                              wxCB_DROPDOWN | sorted);
    }
}

wxWindow* WTemplateControls::CreateListView(const DialogControl& control, const wxRect& area) const
{
    long style = BorderOf(control, wxBORDER_THEME);
    // The low two bits choose exactly one view mode, and the other bits add to it. Style 0x4005
    // gives 1, a report, then single selection from 0x4 and no header from 0x4000.
    switch (control.style & ListView::TypeMask) {
    case ListView::Report:
        style |= wxLC_REPORT;
        break;
    case ListView::SmallIcon:
        style |= wxLC_SMALL_ICON;
        break;
    case ListView::List:
        style |= wxLC_LIST;
        break;
    // Only 0 is left here, the icon view.
    default:
        style |= wxLC_ICON;
        break;
    }
    if (control.style & ListView::SingleSelection)
        style |= wxLC_SINGLE_SEL;
    if (control.style & ListView::AutoArrange)
        style |= wxLC_AUTOARRANGE;
    if (control.style & ListView::EditLabels)
        style |= wxLC_EDIT_LABELS;
    if (control.style & ListView::NoColumnHeader)
        style |= wxLC_NO_HEADER;
    return new wxListCtrl(_client, control.id, area.GetPosition(), area.GetSize(), style);
}

wxWindow* WTemplateControls::CreateUpDown(const DialogControl& control, const wxRect& area) const
{
    // The style word is passed on untranslated, since UpDownArrows tests the template's bits
    // itself: 0x24 means aligned right (0x4) with arrow keys (0x20).
    return new UpDownArrows(_client, control.id, area.GetPosition(), area.GetSize(), control.style);
}

wxWindow* WTemplateControls::CreateTabControl(const DialogControl& control, const wxRect& area) const
{
    // The notebook starts without pages; the tabs have to be added after creation.
    return new wxNotebook(_client, control.id, area.GetPosition(), area.GetSize(), BorderOf(control, 0));
}
