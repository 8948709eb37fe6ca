/*
 * Shows an icon or bitmap in the static bitmap control behind the box; each setter ends in
 * ShowImage, which fails when the control is of another type.
 */
#include "platform/ui/WPictureBox.hpp"
#include "platform/ui/native/NativeWindow.hpp"
#include "platform/ui/native/NativeImage.hpp"

#include <wx/statbmp.h>

WBool WPictureBox::SetIcon(const WIcon& icon)
{
    return ShowImage(icon.GetNative());
}

WBool WPictureBox::SetIcon(const WResourceID& icon, WModuleHandle module)
{
    return SetIcon(WIcon(icon, module));
}

WBool WPictureBox::SetBitmap(const WBitmap& bitmap)
{
    return ShowImage(bitmap.GetNative());
}

WBool WPictureBox::ShowImage(const WNativeImage* image)
{
    auto* const box = dynamic_cast<wxStaticBitmap*>(GetNative());
    if (!box)
        return false;
    // An empty image clears the picture shown before, and the call returns false.
    box->SetBitmap(image ? static_cast<const wxBitmap&>(*image) : wxNullBitmap);
    return image != nullptr;
}
