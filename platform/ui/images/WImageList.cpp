/*
 * Creates the toolkit's list once and adds icons fitted to its fixed size.
 */
#include "platform/ui/images/WImageList.hpp"

#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/toolkit/NativeImageList.hpp"

#include <wx/iconbndl.h>
#include <wx/image.h>

WImageList::WImageList() = default;

WImageList::~WImageList() = default;

WBool WImageList::Create(WInt width, WInt height, WUInt flags, WInt initial, WInt)
{
    if (_native || width <= 0 || height <= 0)
        return false;
    // Bit 0 of flags asks for masks, and the starting capacity is at least 1.
    _native = std::make_unique<WNativeImageList>(width, height, (flags & 1) != 0, std::max(initial, 1));
    return true;
}

WInt WImageList::AddIcon(const WIcon& icon)
{
    if (!_native || icon.IsEmpty())
        return -1;
    int width = 0;
    int height = 0;
    _native->GetSize(0, width, height);
    const wxSize size(width, height);
    // The exact size is preferred, else the nearest larger: with images of 16 and 48, a 32-pixel
    // list gets the 48 one, scaled down below.
    wxBitmap image(icon.GetBundle()->GetIcon(size, wxIconBundle::FALLBACK_NEAREST_LARGER));
    if (image.GetSize() != size)
        image = wxBitmap(image.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_HIGH));
    return _native->Add(image);
}

WInt WImageList::GetCount() const
{
    return _native ? _native->GetImageCount() : 0;
}
