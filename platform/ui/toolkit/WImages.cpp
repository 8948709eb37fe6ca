/*
 * Turns the icon and bitmap bytes embedded in a module into native images through a memory stream.
 */
#include "platform/ui/toolkit/WImages.hpp"

#include "platform/core/resources/EmbeddedResources.hpp"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

namespace {

// Reads an image from a resource's file bytes, quietly: an empty image when there are none or
// they cannot be read.
template <class Image, class Read>
Image FromBytes(std::span<const unsigned char> bytes, Read read)
{
    if (bytes.empty())
        return Image();
    wxLogNull quiet;
    // The stream reads the bytes in place without copying them, so they must stay valid until the
    // read is done.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return read(stream);
}

} // namespace

wxIconBundle WImages::Icons(WModuleHandle module, int id)
{
    if (!module)
        return wxIconBundle();
    return FromBytes<wxIconBundle>(module->Icon(id),
                                   [](wxInputStream& stream) { return wxIconBundle(stream, wxBITMAP_TYPE_ICO); });
}

wxBitmap WImages::Icon(WModuleHandle module, int id)
{
    const wxIconBundle icons = Icons(module, id);
    if (icons.IsEmpty())
        return wxBitmap();
    const wxSize size(wxSystemSettings::GetMetric(wxSYS_ICON_X), wxSystemSettings::GetMetric(wxSYS_ICON_Y));
    // Without an icon of exactly the system size, the bundle prefers the next larger one.
    return wxBitmap(icons.GetIcon(size, wxIconBundle::FALLBACK_NEAREST_LARGER));
}

wxBitmap WImages::Bitmap(WModuleHandle module, int id)
{
    if (!module)
        return wxBitmap();
    return FromBytes<wxBitmap>(module->Bitmap(id), [](wxInputStream& stream) {
        const wxImage image(stream, wxBITMAP_TYPE_BMP);
        // Unreadable bytes leave the image not ok, and wxBitmap must not be constructed from such
        // an image.
        return image.IsOk() ? wxBitmap(image) : wxBitmap();
    });
}
