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

// A one-line text too wide for its room is drawn in the narrow cut of its face.
void FitWidth(wxWindow* control, GtkWidget* widget, GtkWidget* label)
{
    const wxFont font = control->GetFont();
    const int room = control->GetSize().x - ChromeWidth(widget, label);
    if (TextWidth(control, label, font) <= room)
        return;
    const std::string narrowFace = NarrowFaceOf(font.GetFaceName().utf8_string());
    if (narrowFace.empty())
        return;
    wxFont narrow = font;
    narrow.SetFaceName(wxString::FromUTF8(narrowFace));
    control->SetFont(narrow);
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
    GtkWidget* const label = widget ? LabelOf(widget) : nullptr;
    if (!label)
        return;
    if (!Wraps(label))
        FitWidth(control, widget, label);
    FitHeight(control, label);
}
