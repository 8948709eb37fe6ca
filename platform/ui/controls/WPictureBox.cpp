#include "platform/ui/controls/WPictureBox.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/statbmp.h>

#include <algorithm>

namespace {

// The image itself when it fits the room, else its middle part, cut to the room.
wxBitmap CutTo(const wxBitmap& image, const wxSize& room)
{
    const wxSize size = image.GetSize();
    if (size.x <= room.x && size.y <= room.y)
        return image;
    const wxSize kept(std::min(size.x, room.x), std::min(size.y, room.y));
    return image.GetSubBitmap(wxRect(wxPoint((size.x - kept.x) / 2, (size.y - kept.y) / 2), kept));
}

} // namespace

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
    // The toolkit sizes the box to its picture; it keeps its own rectangle instead.
    const wxSize room = box->GetSize();
    box->SetBitmap(image ? CutTo(*image, room) : wxNullBitmap);
    box->SetSize(room);
    return image != nullptr;
}
