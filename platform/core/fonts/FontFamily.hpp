#pragma once

#include <string>
#include <string_view>

// The installed family that stands in for a face of the program's templates and font
// descriptions: "MS Sans Serif" a sans-serif, "MS Serif" a serif, "Small Fonts" a small
// sans-serif; any other face is looked up by its own name.
enum class FontFamily { Sans, Serif, SmallSans, Named };

FontFamily FamilyOfFace(std::string_view face);

// The installed face that draws a face of the templates, chosen for metrics close to the
// original's: "MS Sans Serif" Liberation Sans (its dialog base units are the original's 6 x 13 at
// 8 points), "MS Serif" Liberation Serif, "Small Fonts" the narrow Liberation Sans Narrow. Any other
// face stands for itself.
std::string InstalledFaceOf(std::string_view face);

// The narrow cut of an installed face, which draws a text too wide for its control's room in the
// same size; empty when the face has none.
std::string NarrowFaceOf(std::string_view installedFace);
