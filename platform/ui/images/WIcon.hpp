#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"

#include <memory>

// The toolkit's images; platform/ui/toolkit/NativeImage.hpp says what they are.
class WNativeImage;
class WNativeIconBundle;

// An icon from a module's icon resource, at the system's icon size; empty when there is no
// such resource. Copies share the image.
class WIcon {
public:
    WIcon() = default;
    WIcon(const WResourceID& id, WModuleHandle module = nullptr);

    WBool IsEmpty() const { return !_native; }

    // The platform's way to the image; null when empty.
    const WNativeImage* GetNative() const { return _native.get(); }
    // The resource's images at every size it has; null when empty.
    const WNativeIconBundle* GetBundle() const { return _bundle.get(); }

private:
    std::shared_ptr<const WNativeImage> _native;
    std::shared_ptr<const WNativeIconBundle> _bundle;
};
