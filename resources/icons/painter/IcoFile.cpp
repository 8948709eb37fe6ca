/*
 * Builds a Windows icon file in memory and writes it out in one go. WriteIcoFile puts the
 * directory first, one entry per canvas, then the bitmaps in the same order, so an entry's offset
 * is worked out before its bitmap exists. ImageBytes supplies that size and must agree byte for
 * byte with what PutImage appends. Numbers go out low byte first, whatever the machine.
 */
#include "IcoFile.hpp"

#include <cstdint>
#include <fstream>

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::uint32_t MaskRowBytes(int size)
{
    // A mask row holds one bit per pixel, padded to a multiple of four bytes: 16 and 32 pixels
    // both take 4 bytes, 48 take 8.
    return static_cast<std::uint32_t>((size + 31) / 32 * 4);
}

std::uint32_t ImageBytes(int size)
{
    return static_cast<std::uint32_t>(40 + size * size * 4) + MaskRowBytes(size) * static_cast<std::uint32_t>(size);
}

// The device-independent bitmap of one image: header, colour rows bottom up, mask rows bottom up.
void PutImage(std::vector<std::uint8_t>& out, const IconCanvas& image)
{
    const int size = image.Size();
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2)); // colour and mask
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, ImageBytes(size) - 40);
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    const std::vector<std::uint8_t> bgra = image.Bgra();
    for (int y = size - 1; y >= 0; --y)
        out.insert(out.end(), bgra.begin() + y * size * 4, bgra.begin() + (y + 1) * size * 4);
    for (int y = size - 1; y >= 0; --y) {
        // A set bit marks a transparent pixel, the leftmost pixel in the highest bit: pixel 10
        // sets 0x20 in byte 1.
        std::vector<std::uint8_t> row(MaskRowBytes(size), 0);
        for (int x = 0; x < size; ++x)
            if (bgra[static_cast<std::size_t>((y * size + x) * 4 + 3)] == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace

bool WriteIcoFile(const std::string& path, const std::vector<IconCanvas>& images)
{
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1); // an icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The bitmaps follow a 6-byte header and 16 bytes per entry. With two images the first starts
    // at 38; if it is 32 pixels wide it takes 4264 bytes, and the next starts at 4302.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IconCanvas& image : images) {
        // The side has one byte, in which 256 is stored as 0.
        out.push_back(static_cast<std::uint8_t>(image.Size() % 256));
        out.push_back(static_cast<std::uint8_t>(image.Size() % 256));
        out.push_back(0); // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, ImageBytes(image.Size()));
        Put32(out, offset);
        offset += ImageBytes(image.Size());
    }
    for (const IconCanvas& image : images)
        PutImage(out, image);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
