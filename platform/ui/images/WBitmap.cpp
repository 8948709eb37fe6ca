/*
 * Loads a picture from a numbered resource or a .BMP file into one shared, read-only image. A file
 * is read whole into memory, checked and only then decoded; a failure at any step leaves the image
 * null, which counts as empty.
 */
#include "platform/ui/images/WBitmap.hpp"

#include "platform/core/resources/BitmapFileCheck.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"
#include "platform/ui/toolkit/WImages.hpp"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Large enough for the biggest picture the file check lets through.
constexpr std::uintmax_t maxFileBytes = std::uintmax_t{BitmapFileCheck::maxPixels} * 4 + 65536;

std::vector<unsigned char> ReadFile(const char* path)
{
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(path, error))
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > maxFileBytes)
        return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

std::shared_ptr<const WNativeImage> Shared(const wxBitmap& bitmap)
{
    // An invalid bitmap becomes null here, so IsEmpty needs to test nothing but the pointer.
    return bitmap.IsOk() ? std::make_shared<const WNativeImage>(bitmap) : nullptr;
}

} // namespace

WBitmap::WBitmap(const WResourceID& id, WModuleHandle module)
{
    if (id.IsNumber())
        _native = Shared(WImages::Bitmap(WApplication::Resolve(module), id.Number()));
}

WBitmap::WBitmap(const char* path, WInt)
{
    const std::vector<unsigned char> bytes = ReadFile(path);
    if (!BitmapFileCheck::IsWellFormed(bytes))
        return;
    // The decoder reports its complaints in message boxes; a bad file is simply no picture.
    const wxLogNull quiet;
    // The stream reads the vector's memory without copying it, so bytes must outlive the decoding.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    const wxImage image(stream, wxBITMAP_TYPE_BMP);
    if (image.IsOk())
        _native = Shared(wxBitmap(image));
}
