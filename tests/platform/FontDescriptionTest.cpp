/*
 * Checks the parsing of font texts of the form points.face or points.face.attribute, and the
 * mapping of face names to families and to installed faces. Parse returns an empty optional for a
 * text it refuses, so the tests assert success before they read the fields.
 */
#include "platform/core/fonts/FontDescription.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FontDescription, ReadsSizeFaceAndAttribute)
{
    const struct {
        const char* text;
        int points;
        const char* face;
        bool bold;
        bool italic;
    } cases[] = {
        {"8.MS Sans Serif", 8, "MS Sans Serif", false, false},
        {"14.MS Sans Serif.Bold", 14, "MS Sans Serif", true, false},
        {"8.MS Sans Serif.italic", 8, "MS Sans Serif", false, true},
    };
    for (const auto& c : cases) {
        const auto font = FontDescription::Parse(c.text);
        ASSERT_TRUE(font) << c.text;
        EXPECT_EQ(font->points, c.points) << c.text;
        EXPECT_EQ(font->face, c.face) << c.text;
        EXPECT_EQ(font->bold, c.bold) << c.text;
        EXPECT_EQ(font->italic, c.italic) << c.text;
    }
}

TEST(FontDescription, RefusesTextsThatAreNoDescription)
{
    // Refused are a missing size or face, a size that is signed, zero, not a number or too large,
    // a leading blank, and an attribute that is unknown or left blank after its dot.
    for (const char* text : {"", "8", "8.", ".MS Sans Serif", "x.MS Sans Serif", "-8.Arial", "0.Arial",
                             "99999999999.Arial", "2000.Arial", "8.Arial.Heavy", "8.Arial.", "8..Bold", " 8.Arial"}) {
        EXPECT_FALSE(FontDescription::Parse(text)) << '"' << text << '"';
    }
    // The size limit lies at 1638 or above, but below the 2000 refused in the list.
    EXPECT_TRUE(FontDescription::Parse("1638.Arial"));
}

TEST(FontDescription, MapsTheTemplateFacesToFamilies)
{
    EXPECT_EQ(FontDescription::Parse("8.MS Sans Serif")->Family(), FontFamily::Sans);
    EXPECT_EQ(FamilyOfFace("MS Serif"), FontFamily::Serif);
    EXPECT_EQ(FamilyOfFace("Small Fonts"), FontFamily::SmallSans);
    EXPECT_EQ(FamilyOfFace("DejaVu Sans"), FontFamily::Named);
    // Face names are matched with their exact capitals; other spellings count as a face of their
    // own.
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
