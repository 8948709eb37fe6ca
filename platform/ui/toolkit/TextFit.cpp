#include "platform/ui/toolkit/TextFit.hpp"

#include "platform/core/fonts/FontFamily.hpp"

#include <algorithm>
#include <gtk/gtk.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/window.h>

namespace {

// The label that draws the control's text; null for a control without one.
GtkWidget* LabelOf(GtkWidget* widget)
{
    GtkWidget* label = nullptr;
    if (GTK_IS_LABEL(widget))
        label = widget;
    else if (GTK_IS_FRAME(widget))
        label = gtk_frame_get_label_widget(GTK_FRAME(widget));
    else if (GTK_IS_BUTTON(widget))
        label = gtk_bin_get_child(GTK_BIN(widget));
    return label && GTK_IS_LABEL(label) ? label : nullptr;
}

bool Wraps(GtkWidget* label)
{
    return gtk_label_get_line_wrap(GTK_LABEL(label));
}

// What the control draws around its label: padding, borders, a check box's indicator.
int ChromeWidth(GtkWidget* widget, GtkWidget* label)
{
    if (widget == label || GTK_IS_FRAME(widget))
        return 0;
    int minimum = 0;
    int control = 0;
    int text = 0;
    gtk_widget_get_preferred_width(widget, &minimum, &control);
    gtk_widget_get_preferred_width(label, &minimum, &text);
    return std::max(control - text, 0);
}

int TextWidth(wxWindow* control, GtkWidget* label, const wxFont& font)
{
    int width = 0;
    control->GetTextExtent(wxString::FromUTF8(gtk_label_get_text(GTK_LABEL(label))), &width, nullptr, nullptr, nullptr,
                           &font);
    return width;
}

// Gives the control the narrow cut of its font's face, when the face has one.
void UseNarrowFace(wxWindow* control)
{
    wxFont font = control->GetFont();
    const std::string narrowFace = NarrowFaceOf(font.GetFaceName().utf8_string());
    if (narrowFace.empty())
        return;
    font.SetFaceName(wxString::FromUTF8(narrowFace));
    control->SetFont(font);
}

// A one-line text too wide for its room is drawn in the narrow cut of its face.
void FitWidth(wxWindow* control, GtkWidget* widget, GtkWidget* label)
{
    const int room = control->GetSize().x - ChromeWidth(widget, label);
    if (TextWidth(control, label, control->GetFont()) > room)
        UseNarrowFace(control);
}

// The widest text an edit box is to show, kept on its widget.
constexpr const char* widestMark = "zelkora-widest-text";

// The width of an edit box's text area: its width without the theme's borders and padding.
int EntryRoom(wxWindow* box)
{
    GtkStyleContext* const style = gtk_widget_get_style_context(box->GetHandle());
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder padding;
    GtkBorder border;
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    return box->GetSize().x - padding.left - padding.right - border.left - border.right;
}

bool EntryShows(wxWindow* box, const wxString& text)
{
    int width = 0;
    const wxFont font = box->GetFont();
    box->GetTextExtent(text, &width, nullptr, nullptr, nullptr, &font);
    return width <= EntryRoom(box);
}

void DropEntryPadding(GtkWidget* entry)
{
    static GtkCssProvider* const css = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, "entry { padding-left: 0; padding-right: 0; }", -1, nullptr);
        return provider;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(entry), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
}

// An edit box shows its widest text in the narrow cut of its face, and without padding if need be.
void FitEntry(wxWindow* box)
{
    const auto* widest = static_cast<const char*>(g_object_get_data(G_OBJECT(box->GetHandle()), widestMark));
    if (!widest || EntryShows(box, wxString::FromUTF8(widest)))
        return;
    UseNarrowFace(box);
    if (!EntryShows(box, wxString::FromUTF8(widest)))
        DropEntryPadding(box->GetHandle());
}

// The height of the label's text in the control's font, wrapped at the control's width if the
// label wraps.
int TextHeight(wxWindow* control, GtkWidget* label)
{
    PangoLayout* const layout = pango_layout_new(gtk_widget_get_pango_context(label));
    pango_layout_set_font_description(layout, control->GetFont().GetNativeFontInfo()->description);
    pango_layout_set_text(layout, gtk_label_get_text(GTK_LABEL(label)), -1);
    if (Wraps(label)) {
        pango_layout_set_width(layout, control->GetSize().x * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    int height = 0;
    pango_layout_get_pixel_size(layout, nullptr, &height);
    g_object_unref(layout);
    return height;
}

// Lines taller than the control are set solid: each line as high as the font's size, which
// the templates' raster faces came close to; the face's own line gap goes. A label keeps the
// attributes it has otherwise, and loses the solid setting once its lines fit without it.
void FitHeight(wxWindow* control, GtkWidget* label)
{
    static const char* const solidMark = "zelkora-solid-lines";
    const bool wasSolid = g_object_get_data(G_OBJECT(label), solidMark) != nullptr;
    if (wasSolid)
        gtk_label_set_attributes(GTK_LABEL(label), nullptr);
    const bool solid = TextHeight(control, label) > control->GetSize().y;
    g_object_set_data(G_OBJECT(label), solidMark, solid ? label : nullptr);
    if (!solid)
        return;
    const double dotsPerInch = gdk_screen_get_resolution(gdk_screen_get_default());
    const double fontPixels = control->GetFont().GetFractionalPointSize() * (dotsPerInch > 0 ? dotsPerInch : 96) / 72;
    PangoAttrList* const attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(static_cast<int>(fontPixels * PANGO_SCALE)));
    gtk_label_set_attributes(GTK_LABEL(label), attributes);
    pango_attr_list_unref(attributes);
}

} // namespace

void TextFit::Apply(wxWindow* control)
{
    GtkWidget* const widget = control->GetHandle();
    if (widget && GTK_IS_ENTRY(widget)) {
        FitEntry(control);
        return;
    }
    GtkWidget* const label = widget ? LabelOf(widget) : nullptr;
    if (!label)
        return;
    if (!Wraps(label))
        FitWidth(control, widget, label);
    FitHeight(control, label);
}

void TextFit::KeepRoomFor(wxWindow* box, const wxString& widest)
{
    GtkWidget* const widget = box->GetHandle();
    if (!widget || !GTK_IS_ENTRY(widget))
        return;
    g_object_set_data_full(G_OBJECT(widget), widestMark, g_strdup(widest.utf8_str()), g_free);
    FitEntry(box);
}
