#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/WTypes.hpp"

#include <string>

// The toolkit's font; platform/ui/toolkit/NativeFont.hpp says what it is.
class WNativeFont;

// A font as the program names it: a face, a size in points, bold and italic. Faces of the
// program's templates are drawn in installed faces of close metrics (InstalledFaceOf), with the
// generic family as the fallback.
class WFont {
public:
    // From a description: points, a full stop, the face, optionally a full stop and an
    // attribute ("8.MS Sans Serif", "14.MS Sans Serif.Bold").
    WFont(const char* description);
    WFont(const WString& description);
    WFont(std::string face, WInt points, WBool bold, WBool italic);

    const std::string& GetFace() const { return _face; }
    WInt GetPointSize() const { return _points; }

    WNativeFont ToNative() const;

private:
    std::string _face;
    WInt _points;
    WBool _bold;
    WBool _italic;
};
