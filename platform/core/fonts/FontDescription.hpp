#pragma once

#include "platform/core/fonts/FontFamily.hpp"

#include <optional>
#include <string>
#include <string_view>

// A font description text: the size in points, a full stop, the face name, and optionally a
// full stop and an attribute: "8.MS Sans Serif", "14.MS Sans Serif.Bold", "8.MS Sans Serif.Italic".
struct FontDescription {
    int points = 0;
    std::string face;
    bool bold = false;
    bool italic = false;

    // Empty for a text that is not such a description (no size, no face, an unknown attribute).
    static std::optional<FontDescription> Parse(std::string_view description);

    FontFamily Family() const { return FamilyOfFace(face); }
};
