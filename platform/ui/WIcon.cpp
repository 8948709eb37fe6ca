/*
 * Loads an icon by its numeric resource id; a named id or an image that does not load leaves the
 * icon empty.
 */
#include "platform/ui/WIcon.hpp"

#include "platform/ui/WApplication.hpp"
#include "platform/ui/native/WImages.hpp"
#include "platform/ui/native/NativeImage.hpp"

#include <wx/bitmap.h>

WIcon::WIcon(const WResourceID& id, WModuleHandle module)
{
    if (!id.IsNumber())
        return;
    const wxBitmap icon = WImages::Icon(WApplication::Resolve(module), id.Number());
    if (icon.IsOk())
        _native = std::make_shared<const WNativeImage>(icon);
}
