#include "platform/ui/WPictureBox.hpp"

#include "platform/ui/WForm.hpp"
#include "platform/ui/WImages.hpp"

#include <wx/statbmp.h>

WBool WPictureBox::SetIcon(const WResourceID& icon, WModuleHandle module)
{
    auto* picture = dynamic_cast<wxStaticBitmap*>(GetNative());
    if (!picture || !icon.IsNumber())
        return false;
    const wxBitmap image = WImages::Icon(WForm::Resolve(module), icon.Number());
    if (!image.IsOk())
        return false;
    picture->SetBitmap(image);
    return true;
}
