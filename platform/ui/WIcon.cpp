#include "platform/ui/WIcon.hpp"

#include "platform/ui/WForm.hpp"
#include "platform/ui/WImages.hpp"

#include <wx/bitmap.h>

WIcon::WIcon(const WResourceID& id, WModuleHandle module)
{
    if (!id.IsNumber())
        return;
    const wxBitmap icon = WImages::Icon(WForm::Resolve(module), id.Number());
    if (icon.IsOk())
        _native = std::make_shared<const wxBitmap>(icon);
}
