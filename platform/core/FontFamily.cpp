/*
 * Picks the family by exact, case-sensitive comparison of the face name, so "ms serif" yields
 * Named.
 */
#include "platform/core/FontFamily.hpp"

FontFamily FamilyOfFace(std::string_view face)
{
    if (face == "MS Sans Serif") {
        return FontFamily::Sans;
    }
    if (face == "MS Serif") {
        return FontFamily::Serif;
    }
    if (face == "Small Fonts") {
        return FontFamily::SmallSans;
    }
    return FontFamily::Named;
}
