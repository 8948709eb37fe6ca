/*
 * Decodes a module's embedded icon and bitmap bytes into toolkit images through a memory stream. A
 * null module, absent bytes or a bitmap that does not decode gives an empty object, which callers
 * test.
 */
#include "platform/ui/WImages.hpp"

#include "platform/core/EmbeddedResources.hpp"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

wxIconBundle WImages::Icons(WModuleHandle module, int id)
{
    if (!module)
        return wxIconBundle();
    const std::span<const unsigned char> bytes = module->Icon(id);
    if (bytes.empty())
        return wxIconBundle();
    // Keeps the toolkit from reporting a decoding failure to the user while this object is in
    // scope.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return wxIconBundle(stream, wxBITMAP_TYPE_ICO);
}

wxBitmap WImages::Icon(WModuleHandle module, int id)
{
    const wxIconBundle icons = Icons(module, id);
    if (icons.IsEmpty())
        return wxBitmap();
    const wxSize size(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y));
    // Without an exact match for the system icon size, a larger image is preferred to a smaller
    // one.
    return wxBitmap(icons.GetIcon(size, wxIconBundle::FALLBACK_NEAREST_LARGER));
}

wxBitmap WImages::Bitmap(WModuleHandle module, int id)
{
    if (!module)
        return wxBitmap();
    const std::span<const unsigned char> bytes = module->Bitmap(id);
    if (bytes.empty())
        return wxBitmap();
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const wxImage image(stream, wxBITMAP_TYPE_BMP);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}
