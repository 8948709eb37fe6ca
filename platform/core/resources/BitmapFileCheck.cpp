#include "platform/core/resources/BitmapFileCheck.hpp"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t compressionNone = 0;
constexpr std::uint32_t compressionRunLength8 = 1;
constexpr std::uint32_t compressionRunLength4 = 2;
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
    switch (layout.compression) {
    case compressionNone:
        return true;
    case compressionBitFields:
        return layout.bitCount == 16 || layout.bitCount == 32;
    // Run-length pictures are stored bottom-up only.
    case compressionRunLength8:
        return layout.bitCount == 8 && layout.height > 0;
    case compressionRunLength4:
        return layout.bitCount == 4 && layout.height > 0;
    default:
        return false;
    }
}

bool IsRunLength(const Layout& layout)
{
    return layout.compression == compressionRunLength8 || layout.compression == compressionRunLength4;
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

// The pixel values of a run-length stream: a byte holds one 8-bit value, or two 4-bit ones, the
// first in its high half.
class RunPixels {
public:
    explicit RunPixels(const Layout& layout) : _bitCount(layout.bitCount), _colours(layout.paletteEntries) {}

    // The bytes that hold `count` pixels.
    std::size_t BytesFor(std::size_t count) const { return _bitCount == 8 ? count : (count + 1) / 2; }
    // Whether the first `count` pixels that `bytes` hold name colours of the palette.
    bool NamePaletteColours(const unsigned char* bytes, std::size_t count) const
    {
        for (std::size_t k = 0; k < count; ++k)
            if (ValueOf(bytes, k) >= _colours)
                return false;
        return true;
    }
    // Whether an encoded run of `count` pixels repeating the byte `value` names colours of the palette.
    bool RepeatPaletteColours(unsigned char value, std::size_t count) const
    {
        const unsigned char pair[2] = {value, value};
        return NamePaletteColours(pair, std::min<std::size_t>(count, 2));
    }

private:
    std::uint32_t ValueOf(const unsigned char* bytes, std::size_t k) const
    {
        if (_bitCount == 8)
            return bytes[k];
        return k % 2 == 0 ? bytes[k / 2] >> 4 : bytes[k / 2] & 0x0F;
    }

    std::uint32_t _bitCount;
    std::uint32_t _colours;
};

// Walks a run-length stream as a decoder does and accepts it only if every run stays inside its
// line and the picture, every delta lands inside the picture, every pixel names a colour of the
// palette, and the stream ends with the end-of-picture code within the file.
bool RunLengthStreamIsWellFormed(std::span<const unsigned char> stream, const Layout& layout)
{
    constexpr unsigned char escape = 0, endOfLine = 0, endOfPicture = 1, delta = 2;
    const RunPixels pixels(layout);
    const std::uint64_t width = static_cast<std::uint64_t>(layout.width);
    const std::uint64_t height = RowsOf(layout);
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    const auto fitsOnLine = [&](std::uint64_t count) { return y < height && x + count <= width; };
    for (std::size_t at = 0; at + 2 <= stream.size();) {
        const unsigned char first = stream[at];
        const unsigned char second = stream[at + 1];
        at += 2;
        if (first != escape) {
            if (!fitsOnLine(first) || !pixels.RepeatPaletteColours(second, first))
                return false;
            x += first;
            continue;
        }
        switch (second) {
        case endOfLine:
            x = 0;
            if (++y > height)
                return false;
            break;
        case endOfPicture:
            return true;
        case delta:
            if (at + 2 > stream.size())
                return false;
            x += stream[at];
            y += stream[at + 1];
            at += 2;
            if (x > width || y >= height)
                return false;
            break;
        default: {
            // A literal run of `second` pixels, padded to a whole number of 16-bit words.
            const std::size_t bytes = pixels.BytesFor(second);
            if (!fitsOnLine(second) || at + bytes > stream.size() ||
                !pixels.NamePaletteColours(stream.data() + at, second))
                return false;
            x += second;
            at += bytes + bytes % 2;
        }
        }
    }
    return false;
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
    if (IsRunLength(layout)) {
        return RunLengthStreamIsWellFormed(file.subspan(pixelsAt), layout);
    }
    if (StrideOf(layout) * RowsOf(layout) > file.size() - pixelsAt) {
        return false;
    }
    return PixelsStayInsidePalette(file.subspan(pixelsAt), layout);
}
