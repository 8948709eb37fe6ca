#include "platform/core/fonts/FontDescription.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FontDescription, ReadsSizeFaceAndAttribute)
{
    const auto plain = FontDescription::Parse("8.MS Sans Serif");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->points, 8);
    EXPECT_EQ(plain->face, "MS Sans Serif");
    EXPECT_FALSE(plain->bold);
    EXPECT_FALSE(plain->italic);

    const auto bold = FontDescription::Parse("14.MS Sans Serif.Bold");
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->points, 14);
    EXPECT_EQ(bold->face, "MS Sans Serif");
    EXPECT_TRUE(bold->bold);
    EXPECT_FALSE(bold->italic);

    const auto italic = FontDescription::Parse("8.MS Sans Serif.italic");
    ASSERT_TRUE(italic);
    EXPECT_FALSE(italic->bold);
    EXPECT_TRUE(italic->italic);
}

TEST(FontDescription, RefusesTextsThatAreNoDescription)
{
    for (const char* text : {"", "8", "8.", ".MS Sans Serif", "x.MS Sans Serif", "-8.Arial", "0.Arial",
                             "99999999999.Arial", "2000.Arial", "8.Arial.Heavy", "8.Arial.", "8..Bold", " 8.Arial"}) {
        EXPECT_FALSE(FontDescription::Parse(text)) << '"' << text << '"';
    }
    EXPECT_TRUE(FontDescription::Parse("1638.Arial"));
}

TEST(FontDescription, MapsTheTemplateFacesToFamilies)
{
    EXPECT_EQ(FontDescription::Parse("8.MS Sans Serif")->Family(), FontFamily::Sans);
    EXPECT_EQ(FamilyOfFace("MS Serif"), FontFamily::Serif);
    EXPECT_EQ(FamilyOfFace("Small Fonts"), FontFamily::SmallSans);
    EXPECT_EQ(FamilyOfFace("DejaVu Sans"), FontFamily::Named);
    EXPECT_EQ(FamilyOfFace("ms sans serif"), FontFamily::Named);
}

TEST(FontDescription, DrawsTheTemplateFacesInFacesOfTheirMetrics)
{
    EXPECT_EQ(InstalledFaceOf("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(InstalledFaceOf("MS Serif"), "Liberation Serif");
    EXPECT_EQ(InstalledFaceOf("Small Fonts"), "Liberation Sans Narrow");
    EXPECT_EQ(InstalledFaceOf("Courier New"), "Courier New");
    EXPECT_EQ(NarrowFaceOf("Liberation Sans"), "Liberation Sans Narrow");
    EXPECT_EQ(NarrowFaceOf("Liberation Sans Narrow"), "");
    EXPECT_EQ(NarrowFaceOf("Liberation Serif"), "");
}

} // namespace
