#pragma once

#include "platform/core/WTypes.hpp"
#include "platform/ui/WModuleHandle.hpp"
#include "platform/ui/WResourceID.hpp"

#include <memory>

class wxBitmap;
class wxIconBundle;

// An icon from a module's icon resource, at the system's icon size; empty when there is no
// such resource. Copies share the image.
class WIcon {
public:
    WIcon() = default;
    WIcon(const WResourceID& id, WModuleHandle module = nullptr);

    WBool IsEmpty() const { return !_native; }

    // The platform's way to the image; null when empty.
    const wxBitmap* GetNative() const { return _native.get(); }
    // The resource's images at every size it has; null when empty.
    const wxIconBundle* GetBundle() const { return _bundle.get(); }

private:
    std::shared_ptr<const wxBitmap> _native;
    std::shared_ptr<const wxIconBundle> _bundle;
};
