#include "platform/ui/controls/WPictureButton.hpp"

#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/settings.h>

namespace {

// How much wider and taller than the system's icon an auto-sized picture button is.
constexpr int pictureMargin = 4;

// The theme's padding would leave the picture no room in a button only a little larger than it.
void LeaveRoomForPicture(wxButton& button)
{
    static GtkCssProvider* const css = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, "button { padding: 0; min-width: 0; min-height: 0; }", -1, nullptr);
        return provider;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(button.GetHandle()), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

} // namespace

WBool WPictureButton::SetPicture(const WIcon& icon)
{
    auto* button = dynamic_cast<wxButton*>(GetNative());
    if (!button || icon.IsEmpty())
        return false;
    _picture = icon;
    LeaveRoomForPicture(*button);
    button->SetBitmap(static_cast<const wxBitmap&>(*icon.GetNative()));
    if (GetAutoSize())
        AutoSize();
    return true;
}

void WPictureButton::AutoSize()
{
    wxWindow* const native = GetNative();
    if (!native || _picture.IsEmpty())
        return;
    const wxSize size(wxSystemSettings::GetMetric(wxSYS_ICON_X) + pictureMargin,
                      wxSystemSettings::GetMetric(wxSYS_ICON_Y) + pictureMargin);
    native->SetSize(wxRect(native->GetPosition(), size));
}
