/*
 * Reads an icon file whole and returns its images as rows from the top. ReadIconImages checks the
 * header and the directory, then hands each entry's offset and size to ReadImage, which checks
 * them against the file before it reads there. Get16 and Get32 do no checking of their own, so a
 * length test has to come before each use. One image that fails makes the whole result empty.
 */
#include "IconImages.hpp"

#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t directoryBytes = 6;
constexpr std::size_t entryBytes = 16;
constexpr std::size_t bitmapHeaderBytes = 40;

std::uint32_t Get16(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return Get16(bytes, at) | Get16(bytes, at + 2) << 16;
}

// One image's device-independent bitmap: its header, then the colour rows from the bottom up
// (the mask rows after them are not needed where every pixel has its alpha).
std::optional<IconImage> ReadImage(const std::vector<std::uint8_t>& file, std::size_t offset, std::size_t size)
{
    // The order matters: the subtraction could wrap round if offset were not already known to lie
    // within the file. The last test makes sure that the header fields can be read.
    if (offset > file.size() || size > file.size() - offset || size < bitmapHeaderBytes)
        return std::nullopt;
    const std::uint32_t width = Get32(file, offset + 4);
    const std::uint32_t height = Get32(file, offset + 8) / 2; // colour and mask
    const bool trueColour =
        Get32(file, offset) == bitmapHeaderBytes && Get16(file, offset + 14) == 32 && Get32(file, offset + 16) == 0;
    // The limit of 1024 also keeps the byte count small, at most 4 MiB, before it is compared with
    // the room left after the header.
    if (!trueColour || width == 0 || height == 0 || width > 1024 || height > 1024 ||
        size - bitmapHeaderBytes < std::size_t{width} * height * 4)
        return std::nullopt;
    IconImage image{static_cast<int>(width), static_cast<int>(height), {}};
    const std::size_t rowBytes = std::size_t{width} * 4;
    const auto pixels = file.begin() + static_cast<std::ptrdiff_t>(offset + bitmapHeaderBytes);
    // Counts down from height - 1 to 0 with an unsigned row, turning the bottom-up rows round.
    for (std::size_t row = height; row-- > 0;)
        image.bgra.insert(image.bgra.end(), pixels + static_cast<std::ptrdiff_t>(row * rowBytes),
                          pixels + static_cast<std::ptrdiff_t>((row + 1) * rowBytes));
    return image;
}

} // namespace

std::optional<std::vector<IconImage>> ReadIconImages(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the length test below.
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (file.size() < directoryBytes || Get16(file, 0) != 0 || Get16(file, 2) != 1)
        return std::nullopt;
    const std::size_t count = Get16(file, 4);
    if (count == 0 || file.size() < directoryBytes + count * entryBytes)
        return std::nullopt;
    std::vector<IconImage> images;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = directoryBytes + i * entryBytes;
        // The entry holds the size at 8 and the offset at 12. Its own width and height bytes are
        // not consulted; the bitmap header decides.
        std::optional<IconImage> image = ReadImage(file, Get32(file, entry + 12), Get32(file, entry + 8));
        if (!image)
            return std::nullopt;
        images.push_back(std::move(*image));
    }
    return images;
}
