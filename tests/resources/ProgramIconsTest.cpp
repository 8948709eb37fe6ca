/*
 * Checks the program's embedded icons as pictures: each is taken from the resources as a bundle,
 * turned into an image and examined pixel by pixel. One suite looks for plausible content in the
 * button and list icons at two sizes. The other compares the main window's icon with the PNG files
 * meant for the desktop's icon theme.
 */
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/toolkit/WImages.hpp"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <set>
#include <string>

namespace {

// The main window's picture buttons (100 show, 112 quit, 113 delete, 121 new, 123 help, 124 swap,
// 125 rename) and the matrix list's images (100 a matrix, 102 a new matrix, 110 information).
class ProgramIcon : public testing::TestWithParam<int> {};

TEST_P(ProgramIcon, HoldsAPictureAt32And16Pixels)
{
    const wxIconBundle icons = WImages::Icons(&EmbeddedResources::Program(), GetParam());
    for (int size : {32, 16}) {
        // Without a fallback the bundle yields an icon only if it holds this exact size; otherwise
        // a scaled or neighbouring size could hide a missing one.
        const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size << " pixels";
        const wxImage image = wxBitmap(icon).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(size, size));
        // The alpha values are read below, which needs an image that has an alpha channel.
        ASSERT_TRUE(image.HasAlpha()) << size << " pixels";
        int opaque = 0;
        std::set<unsigned long> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (image.GetAlpha(x, y) == 255) {
                    ++opaque;
                    // Packs the three channels into one number, so that the set counts distinct
                    // colours among the fully opaque pixels.
                    colours.insert(image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
                }
        // At 32 pixels the opaque count must lie above 256 and below 1024, at 16 pixels above 64
        // and below 256.
        EXPECT_GT(opaque, size * size / 4) << size << " pixels: a picture, not a blank";
        EXPECT_LT(opaque, size * size) << size << " pixels: a shape, not a filled square";
        EXPECT_GE(colours.size(), 3u) << size << " pixels: drawn in several colours";
    }
    EXPECT_FALSE(WIcon(GetParam(), &EmbeddedResources::Program()).IsEmpty()) << "at the system's icon size";
}

INSTANTIATE_TEST_SUITE_P(ButtonsAndListImages, ProgramIcon,
                         testing::Values(100, 102, 110, 112, 113, 121, 123, 124, 125));

// The icon an installation gives the desktop's icon theme is the program's own, the main
// window's icon 106, pixel for pixel and alpha for alpha, at each of its sizes.
TEST(ThemeIcon, IsTheMainWindowsIconAtEachSize)
{
    const wxIconBundle icons = WImages::Icons(&EmbeddedResources::Program(), 106);
    for (int size : {16, 32}) {
        const std::string side = std::to_string(size);
        // The macro has to expand to a string literal, because it is joined with the literal after
        // it.
        const std::string file = ZELKORA_THEME_ICONS "/" + side + "x" + side + "/apps/zelkora.png";
        wxImage installed;
        ASSERT_TRUE(installed.LoadFile(file, wxBITMAP_TYPE_PNG)) << file;
        const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size << " pixels";
        const wxImage own = wxBitmap(icon).ConvertToImage();
        // Both images are read at the same coordinates below, so their sizes must agree first.
        ASSERT_EQ(installed.GetSize(), own.GetSize()) << file;
        ASSERT_TRUE(installed.HasAlpha() && own.HasAlpha()) << file;
        // A pixel counts once, for a different alpha or a different colour. Colours under an alpha
        // of 0 are ignored, since they cannot be seen.
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                differing += installed.GetAlpha(x, y) != own.GetAlpha(x, y) ||
                             (own.GetAlpha(x, y) != 0 && (installed.GetRed(x, y) != own.GetRed(x, y) ||
                                                          installed.GetGreen(x, y) != own.GetGreen(x, y) ||
                                                          installed.GetBlue(x, y) != own.GetBlue(x, y)));
        EXPECT_EQ(differing, 0) << file;
    }
}

} // namespace
