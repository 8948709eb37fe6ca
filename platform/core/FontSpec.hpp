#pragma once

#include "platform/core/FontFamily.hpp"

#include <optional>
#include <string>
#include <string_view>

// A font specification text: the size in points, a full stop, the face name, and optionally a
// full stop and an attribute: "8.MS Sans Serif", "14.MS Sans Serif.Bold", "8.MS Sans Serif.Italic".
struct FontSpec {
    int points = 0;
    std::string face;
    bool bold = false;
    bool italic = false;

    // Empty for a text that is not such a specification (no size, no face, an unknown attribute).
    static std::optional<FontSpec> Parse(std::string_view spec);

    FontFamily Family() const { return FamilyOfFace(face); }
};
