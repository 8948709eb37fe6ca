#include "platform/core/resources/BitmapFileCheck.hpp"

#include <cstdint>

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t compressionNone = 0;
constexpr std::uint32_t compressionBitFields = 3;

std::uint32_t Read16(std::span<const unsigned char> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t Read32(std::span<const unsigned char> bytes, std::size_t at)
{
    return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
}

bool IsKnownInfoHeaderSize(std::uint32_t size)
{
    return size == coreHeaderSize || size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

bool IsSupportedDepth(std::uint32_t bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32;
}

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = compressionNone;
    std::uint32_t paletteEntries = 0;
    std::uint32_t paletteEntrySize = 4;
    std::uint32_t bitFieldMasksSize = 0;
};

Layout ReadLayout(std::span<const unsigned char> file, std::uint32_t infoSize)
{
    const std::size_t info = fileHeaderSize;
    Layout layout;
    if (infoSize == coreHeaderSize) {
        layout.width = Read16(file, info + 4);
        layout.height = Read16(file, info + 6);
        layout.planes = Read16(file, info + 8);
        layout.bitCount = Read16(file, info + 10);
        layout.paletteEntrySize = 3;
    } else {
        layout.width = static_cast<std::int32_t>(Read32(file, info + 4));
        layout.height = static_cast<std::int32_t>(Read32(file, info + 8));
        layout.planes = Read16(file, info + 12);
        layout.bitCount = Read16(file, info + 14);
        layout.compression = Read32(file, info + 16);
        layout.paletteEntries = Read32(file, info + 32);
        // A plain 40-byte header is followed by the three masks of a bit-field image.
        if (infoSize == 40 && layout.compression == compressionBitFields) {
            layout.bitFieldMasksSize = 12;
        }
    }
    if (layout.bitCount <= 8 && layout.paletteEntries == 0) {
        layout.paletteEntries = 1u << layout.bitCount;
    }
    return layout;
}

bool HasSupportedFormat(const Layout& layout)
{
    if (layout.planes != 1 || !IsSupportedDepth(layout.bitCount)) {
        return false;
    }
    if (layout.compression == compressionBitFields) {
        return layout.bitCount == 16 || layout.bitCount == 32;
    }
    return layout.compression == compressionNone;
}

std::uint64_t StrideOf(const Layout& layout)
{
    return (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
}

std::uint64_t RowsOf(const Layout& layout)
{
    return static_cast<std::uint64_t>(layout.height < 0 ? -layout.height : layout.height);
}

bool HasSaneSize(const Layout& layout)
{
    const std::uint64_t rows = RowsOf(layout);
    return layout.width > 0 && layout.width <= BitmapFileCheck::maxSide && rows > 0 &&
           rows <= BitmapFileCheck::maxSide &&
           static_cast<std::uint64_t>(layout.width) * rows <= BitmapFileCheck::maxPixels;
}

// A palette may hold fewer colours than the depth can address; then every pixel must still
// name one of them, or a decoder looks its colour up past the end of the palette. Only the
// pixels of a row count, not the padding behind them.
bool PixelsStayInsidePalette(std::span<const unsigned char> pixels, const Layout& layout)
{
    if (layout.bitCount > 8 || layout.paletteEntries >= (1u << layout.bitCount)) {
        return true;
    }
    const std::uint64_t stride = StrideOf(layout);
    const std::uint32_t mask = (1u << layout.bitCount) - 1;
    for (std::uint64_t row = 0; row < RowsOf(layout); ++row) {
        const unsigned char* const bytes = pixels.data() + row * stride;
        for (std::uint64_t bit = 0; bit < static_cast<std::uint64_t>(layout.width) * layout.bitCount;
             bit += layout.bitCount) {
            const unsigned shift = 8 - layout.bitCount - static_cast<unsigned>(bit % 8);
            if (((bytes[bit / 8] >> shift) & mask) >= layout.paletteEntries) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool BitmapFileCheck::IsWellFormed(std::span<const unsigned char> file)
{
    if (file.size() < fileHeaderSize + coreHeaderSize || file[0] != 'B' || file[1] != 'M') {
        return false;
    }
    const std::uint32_t infoSize = Read32(file, fileHeaderSize);
    if (!IsKnownInfoHeaderSize(infoSize) || file.size() < fileHeaderSize + infoSize) {
        return false;
    }
    const Layout layout = ReadLayout(file, infoSize);
    if (!HasSupportedFormat(layout) || !HasSaneSize(layout)) {
        return false;
    }
    if (layout.bitCount <= 8 && layout.paletteEntries > (1u << layout.bitCount)) {
        return false;
    }
    const std::uint64_t tablesEnd =
        fileHeaderSize + std::uint64_t{infoSize} + layout.bitFieldMasksSize +
        (layout.bitCount <= 8 ? std::uint64_t{layout.paletteEntries} * layout.paletteEntrySize : 0);
    const std::uint64_t pixelsAt = Read32(file, 10);
    if (pixelsAt < tablesEnd || pixelsAt > file.size()) {
        return false;
    }
    if (StrideOf(layout) * RowsOf(layout) > file.size() - pixelsAt) {
        return false;
    }
    return PixelsStayInsidePalette(file.subspan(pixelsAt), layout);
}
