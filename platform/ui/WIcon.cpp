#include "platform/ui/WIcon.hpp"

#include "platform/ui/WForm.hpp"
#include "platform/ui/WImages.hpp"

#include <wx/bitmap.h>

WIcon::WIcon(const WResourceID& id, WModuleHandle module)
{
    if (!id.IsNumber())
        return;
    const WModuleHandle resources = WForm::Resolve(module);
    const wxBitmap icon = WImages::Icon(resources, id.Number());
    if (!icon.IsOk())
        return;
    _native = std::make_shared<const wxBitmap>(icon);
    _bundle = std::make_shared<const wxIconBundle>(WImages::Icons(resources, id.Number()));
}
