#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"

#include <memory>

// The toolkit's image; platform/ui/toolkit/NativeImage.hpp says what it is.
class WNativeImage;

// A bitmap picture, from a module's bitmap resource or from a .BMP file. A picture that cannot
// be had (no such resource, a missing, unreadable or malformed file) is empty. Copies share
// the image.
class WBitmap {
public:
    WBitmap() = default;
    WBitmap(const WResourceID& id, WModuleHandle module = nullptr);
    // Reads the file now; flags are accepted for the program's calls and must be 0.
    WBitmap(const char* path, WInt flags);

    WBool IsEmpty() const { return !_native; }

    // The platform's way to the image; null when empty.
    const WNativeImage* GetNative() const { return _native.get(); }

private:
    std::shared_ptr<const WNativeImage> _native;
};
