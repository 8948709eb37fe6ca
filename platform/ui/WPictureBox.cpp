#include "platform/ui/WPictureBox.hpp"
#include "platform/ui/native/NativeWindow.hpp"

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

WBool WPictureBox::ShowImage(const wxBitmap* image)
{
    auto* const box = dynamic_cast<wxStaticBitmap*>(GetNative());
    if (!box)
        return false;
    box->SetBitmap(image ? *image : wxNullBitmap);
    return image != nullptr;
}
