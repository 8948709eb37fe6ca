/*
 * Checks the program's embedded help pictures and the code that writes and reduces sixteen-colour
 * bitmaps. The first test loads each listed picture through WBitmap and also reads header fields
 * from the raw bytes, since a loaded bitmap no longer shows how it was stored. The second sends
 * pixels through a file and back, and the last reduces pixels held in memory.
 */
#include "HelpPictureSizes.hpp"
#include "HelpTestSupport.hpp"
#include "SixteenColourBitmap.hpp"

#include "platform/ui/images/WBitmap.hpp"
#include "platform/ui/toolkit/NativeImage.hpp"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <cstdint>
#include <vector>

namespace {

using HelpPicturesTest = HelpTest;

// Starts at the highest byte, so that each shift makes room for the next lower one: 04 00 gives 0,
// then 0 << 8 | 4 = 4. Nothing is checked against the end, so the caller tests the size first.
std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[at + i];
    return value;
}

TEST_F(HelpPicturesTest, EveryPictureLoadsAtItsSizeAsAnUncompressedSixteenColourBitmap)
{
    for (const HelpPictureSize& picture : helpPictureSizes) {
        SCOPED_TRACE(picture.id);
        const WBitmap bitmap{WResourceID(picture.id)};
        ASSERT_FALSE(bitmap.IsEmpty());
        EXPECT_EQ(bitmap.GetNative()->GetSize(), wxSize(picture.width, picture.height));
        const std::span<const unsigned char> file = EmbeddedResources::Program().Bitmap(picture.id);
        ASSERT_GE(file.size(), 54u);
        EXPECT_EQ(LittleEndian(file, 28, 2), 4u) << "bits per pixel";
        EXPECT_EQ(LittleEndian(file, 30, 4), 0u) << "compression";
    }
}

TEST_F(HelpPicturesTest, AWrittenPictureReadsBackPixelForPixel)
{
    // Three columns, so that each row ends in half a byte and padding; rows differ, so that
    // their order shows.
    const std::vector<std::uint8_t> indexes = {0, 9, 15, 12, 10, 7};
    // One colour per index in the same order, top row first: pixel (1, 1) is entry 1 * 3 + 1 = 4,
    // index 10, green.
    const wxColour expected[] = {{0, 0, 0}, {255, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 255, 0}, {192, 192, 192}};
    const std::string path = (dataFolder / "written.bmp").string();
    ASSERT_TRUE(SixteenColourBitmap::Write(path, indexes, 3, 2));
    const WBitmap bitmap(path.c_str(), 0);
    ASSERT_FALSE(bitmap.IsEmpty());
    const wxImage image = bitmap.GetNative()->ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const wxColour& colour = expected[y * 3 + x];
            EXPECT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)), colour)
                << "pixel " << x << ", " << y;
        }
}

TEST(SixteenColourBitmap, ReducingAveragesEachBlockAndTakesTheNearestColour)
{
    // 4 x 2 halved to 2 x 1: a black and white block averages to the dark grey, a block of
    // reds just off the palette gives the palette's red.
    SixteenColourBitmap::Rgb picture{4, 2, {}};
    const std::uint8_t rows[2][4][3] = {
        {{0, 0, 0}, {255, 255, 255}, {250, 10, 0}, {240, 0, 20}},
        {{255, 255, 255}, {0, 0, 0}, {255, 5, 5}, {245, 0, 0}},
    };
    for (const auto& row : rows)
        for (const auto& pixel : row)
            picture.pixels.insert(picture.pixels.end(), pixel, pixel + 3);
    // The left block averages 510 / 4 = 127.5 in every channel; the right one gives 247.5, 3.75
    // and 6.25, nearest to index 9.
    EXPECT_EQ(SixteenColourBitmap::Reduce(picture, 2, 1), (std::vector<std::uint8_t>{8, 9}));
}

} // namespace
