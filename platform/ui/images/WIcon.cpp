/*
 * Fetches a numbered icon resource both as a single bitmap and as a bundle of its sizes.
 */
#include "platform/ui/images/WIcon.hpp"

#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/toolkit/WImages.hpp"

#include <wx/bitmap.h>

WIcon::WIcon(const WResourceID& id, WModuleHandle module)
{
    if (!id.IsNumber())
        return;
    const WModuleHandle resources = WApplication::Resolve(module);
    const wxBitmap icon = WImages::Icon(resources, id.Number());
    // Returning before either pointer is set keeps them both null or both set.
    if (!icon.IsOk())
        return;
    _native = std::make_shared<const WNativeImage>(icon);
    _bundle = std::make_shared<const WNativeIconBundle>(WImages::Icons(resources, id.Number()));
}
