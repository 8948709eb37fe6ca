/*
 * Maps template faces to installed ones through exact, case-sensitive comparisons; a face spelled
 * differently counts as Named and is returned unchanged.
 */
#include "platform/core/fonts/FontFamily.hpp"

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

std::string InstalledFaceOf(std::string_view face)
{
    switch (FamilyOfFace(face)) {
    case FontFamily::Sans:
        return "Liberation Sans";
    case FontFamily::Serif:
        return "Liberation Serif";
    case FontFamily::SmallSans:
        return "Liberation Sans Narrow";
    case FontFamily::Named:
        break;
    }
    return std::string(face);
}

std::string NarrowFaceOf(std::string_view installedFace)
{
    // Expects a result of InstalledFaceOf: passing "MS Sans Serif" itself would give an empty
    // string.
    return installedFace == "Liberation Sans" ? "Liberation Sans Narrow" : "";
}
