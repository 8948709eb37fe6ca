#pragma once

#include <string_view>

// The installed family that stands in for a face of the program's templates and font
// descriptions: "MS Sans Serif" a sans-serif, "MS Serif" a serif, "Small Fonts" a small
// sans-serif; any other face is looked up by its own name.
enum class FontFamily { Sans, Serif, SmallSans, Named };

FontFamily FamilyOfFace(std::string_view face);
