/*
 * Feeds BitmapFileCheck whole files built in memory, some well formed and some broken in one
 * respect. MakeBitmap lays out a plain bitmap and two other builders start from it: one rewrites
 * the pixels over a short palette, the other swaps them for a run-length stream. The tests cover
 * cut files, forged header fields, palette indexes, picture size, run-length codes, random bytes
 * and the old header. Many accepted cases sit right at a limit, so that a check one step too
 * strict shows as well as one too loose.
 */
#include "platform/core/resources/BitmapFileCheck.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Low byte first, as bitmap files store numbers. The bytes are overwritten in place, so they must
// already reach at + 1.
void Put16(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<unsigned char>(value);
    bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

// A complete uncompressed bitmap with a 40-byte header, as a paint program writes it; a palette
// of `colours` entries, or of as many as the depth allows when 0.
Bytes MakeBitmap(std::int32_t width, std::int32_t height, std::uint32_t bitCount, std::uint32_t colours = 0)
{
    // Four bytes an entry, so 4 bits with colours 0 gives 16 * 4 = 64; above 8 bits there is no
    // palette.
    const std::uint32_t paletteSize = bitCount <= 8 ? (colours ? colours : 1u << bitCount) * 4 : 0;
    // Rows are padded to whole 32-bit words: 9 pixels of 4 bits are 36 bits, (36 + 31) / 32 = 2
    // words, 8 bytes.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * bitCount + 31) / 32 * 4;
    const std::uint32_t rows = static_cast<std::uint32_t>(height < 0 ? -height : height);
    const std::uint32_t offset = 14 + 40 + paletteSize;
    Bytes bytes(offset + stride * rows, 0x5A);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 6, 0);
    Put32(bytes, 10, offset);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<std::uint32_t>(width));
    Put32(bytes, 22, static_cast<std::uint32_t>(height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, bitCount);
    Put32(bytes, 30, 0);
    Put32(bytes, 34, stride * rows);
    Put32(bytes, 46, colours);
    return bytes;
}

TEST(BitmapFileCheck, AcceptsWellFormedUncompressedBitmaps)
{
    // Thirteen pixels leave padding at each depth but 32: at 24 bits a row of 39 bytes grows to
    // 40.
    for (std::uint32_t bits : {1u, 4u, 8u, 24u, 32u}) {
        EXPECT_TRUE(BitmapFileCheck::IsWellFormed(MakeBitmap(13, 7, bits))) << bits << " bits";
    }
    EXPECT_TRUE(BitmapFileCheck::IsWellFormed(MakeBitmap(5, -3, 4))) << "top-down rows";
}

TEST(BitmapFileCheck, RefusesEveryTruncation)
{
    // 118 bytes of headers and palette plus 4 rows of 8 make 150. The last bytes are only row
    // padding, and the file is refused without them too.
    const Bytes whole = MakeBitmap(9, 4, 4);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(BitmapFileCheck::IsWellFormed(cut)) << "cut to " << length << " bytes";
    }
}

struct Forgery {
    std::string what;
    std::function<void(Bytes&)> change;
};

TEST(BitmapFileCheck, RefusesForgedHeaders)
{
    // The fields changed are at 10 the start of the pixels, 14 header size, 18 width, 22 height,
    // 26 planes, 28 depth, 30 compression and 46 palette entries. The most negative height has no
    // positive counterpart in 32 bits. Pixels moved to 62 lie inside the palette, which ends at
    // 118, and 40 rows need 320 bytes where 32 are present.
    const std::vector<Forgery> forgeries = {
        {"wrong signature", [](Bytes& b) { b[1] = 'A'; }},
        {"unknown header size", [](Bytes& b) { Put32(b, 14, 41); }},
        {"header larger than the file",
         [](Bytes& b) {
             // The header would end at 14 + 124 = 138, past the 100 bytes left.
             Put32(b, 14, 124);
             b.resize(100);
         }},
        {"zero width", [](Bytes& b) { Put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { Put32(b, 18, 0xFFFFFFF0u); }},
        {"zero height", [](Bytes& b) { Put32(b, 22, 0); }},
        {"most negative height", [](Bytes& b) { Put32(b, 22, 0x80000000u); }},
        {"huge width", [](Bytes& b) { Put32(b, 18, 0x7FFFFFFFu); }},
        {"two planes", [](Bytes& b) { Put16(b, 26, 2); }},
        {"seven bits per pixel", [](Bytes& b) { Put16(b, 28, 7); }},
        {"run-length compressed", [](Bytes& b) { Put32(b, 30, 2); }},
        {"embedded PNG", [](Bytes& b) { Put32(b, 30, 5); }},
        {"bit fields on a palette image", [](Bytes& b) { Put32(b, 30, 3); }},
        {"palette larger than the depth allows", [](Bytes& b) { Put32(b, 46, 17); }},
        {"pixels inside the palette", [](Bytes& b) { Put32(b, 10, 14 + 40 + 8); }},
        {"pixels beyond the end", [](Bytes& b) { Put32(b, 10, 0xFFFFFFF0u); }},
        {"rows taller than the data", [](Bytes& b) { Put32(b, 22, 40); }},
    };
    for (const Forgery& forgery : forgeries) {
        Bytes bytes = MakeBitmap(9, 4, 4);
        forgery.change(bytes);
        EXPECT_FALSE(BitmapFileCheck::IsWellFormed(bytes)) << forgery.what;
    }
}

// A 13 x 3 bitmap with a palette of `colours` entries whose pixels are all 0 but the last one of
// the first row, which is `last`; the padding behind each row has every bit set.
Bytes WithPixelsOverPalette(std::uint32_t bitCount, std::uint32_t colours, std::uint32_t last)
{
    constexpr std::uint32_t width = 13;
    Bytes bytes = MakeBitmap(width, 3, bitCount, colours);
    // Needs the real number of entries: 0 would be taken here as no palette at all.
    const std::size_t pixelsAt = 14 + 40 + colours * 4;
    const std::size_t stride = (width * bitCount + 31) / 32 * 4;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t bit = 0; bit < stride * 8; ++bit) {
            unsigned char& byte = bytes[pixelsAt + row * stride + bit / 8];
            const auto mask = static_cast<unsigned char>(0x80 >> bit % 8);
            byte = bit < width * bitCount ? byte & ~mask : byte | mask;
        }
    }
    // At 4 bits the last pixel starts at bit 48: byte 6, shifted by 8 - 4 - 0 = 4 into the upper
    // half. At 1 bit it is bit 12: byte 1, shift 3. Its bits were cleared above, so OR is enough.
    const std::size_t lastBit = (width - 1) * bitCount;
    bytes[pixelsAt + lastBit / 8] |= static_cast<unsigned char>(last << (8 - bitCount - lastBit % 8));
    return bytes;
}

TEST(BitmapFileCheck, RefusesPixelsPastAShortPalette)
{
    // Indexes start at 0, so the first one outside equals the number of colours: with 200, 199
    // passes and 200 fails. The accepted cases with short palettes also show that the set padding
    // bits aren't read as pixels.
    const struct {
        std::uint32_t bitCount;
        std::uint32_t colours;
        std::uint32_t last;
        bool accepted;
    } cases[] = {
        {1, 1, 0, true},   {1, 1, 1, false},    {4, 2, 1, true},      {4, 2, 2, false},   {4, 2, 15, false},
        {4, 16, 15, true}, {8, 200, 199, true}, {8, 200, 200, false}, {8, 1, 255, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BitmapFileCheck::IsWellFormed(WithPixelsOverPalette(c.bitCount, c.colours, c.last)), c.accepted)
            << c.bitCount << " bits, " << c.colours << " colours, a pixel of " << c.last;
    }
}

TEST(BitmapFileCheck, RefusesPicturesOfMoreThanAScreenfulOfPixels)
{
    // Two limits show here: 4096 on either side, and 3840 * 2160 = 8294400 pixels, which 4096 *
    // 2025 meets exactly. One more row is too many, and a negative height counts by its size.
    const struct {
        std::int32_t width;
        std::int32_t height;
        bool accepted;
    } cases[] = {
        {3840, 2160, true}, {4096, 2025, true}, {4096, 2026, false}, {2160, -3841, false},
        {4096, 1, true},    {1, 4096, true},    {4097, 1, false},    {1, 4097, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BitmapFileCheck::IsWellFormed(MakeBitmap(c.width, c.height, 1)), c.accepted)
            << c.width << " x " << c.height;
    }
}

TEST(BitmapFileCheck, RefusesGarbage)
{
    Bytes garbage(4096);
    // A fixed start makes the same bytes on every run; the upper bits are taken because the low
    // ones of such a generator repeat quickly.
    std::uint32_t state = 12345;
    for (unsigned char& byte : garbage) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(state >> 16);
    }
    EXPECT_FALSE(BitmapFileCheck::IsWellFormed(garbage));
    // With the signature in place the later checks have to refuse the rest.
    garbage[0] = 'B';
    garbage[1] = 'M';
    EXPECT_FALSE(BitmapFileCheck::IsWellFormed(garbage));
    EXPECT_FALSE(BitmapFileCheck::IsWellFormed({}));
}

// A 6 x 3 run-length bitmap of the given depth (8 or 4 bits) and compression (1 or 2), with a
// palette of `colours` entries, whose pixels are the stream.
Bytes RunLengthBitmap(std::uint32_t bitCount, std::uint32_t compression, const Bytes& stream, std::int32_t height = 3,
                      std::uint32_t colours = 0)
{
    Bytes bytes = MakeBitmap(6, height, bitCount, colours);
    const std::size_t pixelsAt = 14 + 40 + (colours ? colours : 1u << bitCount) * 4;
    // Only headers and palette stay; the stream takes the place of the rows, so file size,
    // compression and data length must be written anew.
    bytes.resize(pixelsAt);
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 30, compression);
    Put32(bytes, 34, static_cast<std::uint32_t>(stream.size()));
    return bytes;
}

// Streams of runs (count, value), escapes (0, 0 end of line; 0, 1 end of picture; 0, 2, dx, dy
// delta) and literal runs (0, n, n pixels, padded to a 16-bit word) over 6 x 3 pixels.
TEST(BitmapFileCheck, AcceptsWellFormedRunLengthPicturesAndRefusesRunsOutsideThePicture)
{
    constexpr std::uint32_t rle8 = 1;
    constexpr std::uint32_t rle4 = 2;
    // After three line ends the position is below the last row: the picture may end there, but a
    // pixel or a fourth line end is refused. A 4-bit run alternates the two halves of its byte, so
    // {2, 0x13} uses colours 1 and 3 and fails with a palette of two, while {1, 0x13} uses just 1.
    // {5, 0x11, 2, 0x11} fails because 5 + 2 passes the width of 6.
    const struct {
        const char* what;
        std::uint32_t bitCount;
        std::uint32_t compression;
        Bytes stream;
        bool accepted;
        std::int32_t height = 3;
        std::uint32_t colours = 0;
    } cases[] = {
        {"8-bit runs, a line each", 8, rle8, {6, 1, 0, 0, 6, 2, 0, 0, 6, 3, 0, 0, 0, 1}, true},
        {"8-bit literal runs, padded", 8, rle8, {0, 3, 1, 2, 3, 0, 0, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 1}, true},
        {"8-bit delta to the last line", 8, rle8, {0, 2, 0, 2, 6, 9, 0, 1}, true},
        {"ended early", 8, rle8, {2, 7, 0, 1}, true},
        {"ended at the start", 8, rle8, {0, 1}, true},
        {"4-bit runs and a literal run of odd length", 4, rle4, {6, 0x12, 0, 0, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1}, true},
        {"bytes behind the end are ignored", 8, rle8, {6, 1, 0, 1, 0xFF, 0xFF}, true},
        {"a run past its line", 8, rle8, {7, 1, 0, 1}, false},
        {"a literal run past its line", 8, rle8, {4, 1, 0, 3, 1, 2, 3, 0, 0, 1}, false},
        {"a 4-bit run past its line", 4, rle4, {5, 0x11, 2, 0x11, 0, 1}, false},
        {"a run past the last line", 8, rle8, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}, false},
        {"a line end past the last line", 8, rle8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"a delta past the right edge", 8, rle8, {0, 2, 7, 0, 0, 1}, false},
        {"a delta past the last line", 8, rle8, {0, 2, 0, 3, 0, 1}, false},
        {"a delta cut short", 8, rle8, {0, 2, 1}, false},
        {"a literal run cut short", 8, rle8, {0, 5, 1, 2, 3}, false},
        {"no end-of-picture code", 8, rle8, {6, 1, 0, 0, 6, 2, 0, 0, 6, 3, 0, 0}, false},
        {"an odd byte at the end", 8, rle8, {6, 1, 0}, false},
        {"no stream at all", 8, rle8, {}, false},
        {"a run of a colour past the palette", 8, rle8, {6, 200, 0, 1}, false, 3, 200},
        {"a literal pixel past the palette", 8, rle8, {0, 3, 1, 2, 2, 0, 0, 1}, false, 3, 2},
        {"a 4-bit run's second colour past the palette", 4, rle4, {2, 0x13, 0, 1}, false, 3, 2},
        {"a 4-bit run of one pixel uses only the first colour", 4, rle4, {1, 0x13, 0, 1}, true, 3, 2},
        {"a 4-bit literal run's padding is no pixel", 4, rle4, {0, 3, 0x11, 0x1F, 0, 1}, true, 3, 2},
        {"top-down rows", 8, rle8, {0, 1}, false, -3},
        {"8-bit runs with 4-bit compression", 8, rle4, {0, 1}, false},
        {"4-bit runs with 8-bit compression", 4, rle8, {0, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            BitmapFileCheck::IsWellFormed(RunLengthBitmap(c.bitCount, c.compression, c.stream, c.height, c.colours)),
            c.accepted)
            << c.what;
    }
}

TEST(BitmapFileCheck, AcceptsOldCoreHeader)
{
    // 12-byte header: 16-bit sizes and a palette of three-byte entries.
    Bytes bytes(14 + 12 + 2 * 3 + 4 * 2, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Pixels start at 32; each row of 3 one-bit pixels fills a 4-byte word, so the file is 40
    // bytes.
    Put32(bytes, 10, 14 + 12 + 2 * 3);
    Put32(bytes, 14, 12);
    Put16(bytes, 18, 3);
    Put16(bytes, 20, 2);
    Put16(bytes, 22, 1);
    Put16(bytes, 24, 1);
    EXPECT_TRUE(BitmapFileCheck::IsWellFormed(bytes));
    bytes.pop_back();
    EXPECT_FALSE(BitmapFileCheck::IsWellFormed(bytes));
}

} // namespace
