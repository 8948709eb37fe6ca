#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/images/WIcon.hpp"
#include "platform/ui/toolkit/WImages.hpp"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <set>

namespace {

// The main window's picture buttons (100 show, 112 quit, 113 delete, 121 new, 123 help, 124 swap,
// 125 rename) and the matrix list's images (100 a matrix, 102 a new matrix, 110 information).
class ProgramIcon : public testing::TestWithParam<int> {};

TEST_P(ProgramIcon, HoldsAPictureAt32And16Pixels)
{
    const wxIconBundle icons = WImages::Icons(&EmbeddedResources::Program(), GetParam());
    for (int size : {32, 16}) {
        const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        ASSERT_TRUE(icon.IsOk()) << size << " pixels";
        const wxImage image = wxBitmap(icon).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(size, size));
        ASSERT_TRUE(image.HasAlpha()) << size << " pixels";
        int opaque = 0;
        std::set<unsigned long> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (image.GetAlpha(x, y) == 255) {
                    ++opaque;
                    colours.insert(image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y));
                }
        EXPECT_GT(opaque, size * size / 4) << size << " pixels: a picture, not a blank";
        EXPECT_LT(opaque, size * size) << size << " pixels: a shape, not a filled square";
        EXPECT_GE(colours.size(), 3u) << size << " pixels: drawn in several colours";
    }
    EXPECT_FALSE(WIcon(GetParam(), &EmbeddedResources::Program()).IsEmpty()) << "at the system's icon size";
}

INSTANTIATE_TEST_SUITE_P(ButtonsAndListImages, ProgramIcon,
                         testing::Values(100, 102, 110, 112, 113, 121, 123, 124, 125));

} // namespace
