#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/ui/WModuleHandle.hpp"
#include "platform/ui/WResourceID.hpp"

#include <memory>

// The toolkit's image; platform/ui/native/NativeImage.hpp says what it is.
class WNativeImage;

// An icon from a module's icon resource, at the system's icon size; empty when there is no
// such resource. Copies share the image.
class WIcon {
public:
    WIcon() = default;
    WIcon(const WResourceID& id, WModuleHandle module = nullptr);

    WBool IsEmpty() const { return !_native; }

    // The platform's way to the image; null when empty.
    const WNativeImage* GetNative() const { return _native.get(); }

private:
    std::shared_ptr<const WNativeImage> _native;
};
