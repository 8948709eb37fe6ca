#pragma once

#include "platform/core/WTypes.hpp"

#include <memory>

class WIcon;

// The toolkit's image list; platform/ui/toolkit/NativeImageList.hpp says what it is.
class WNativeImageList;

// Images of one size for list views, which share it rather than own it.
class WImageList {
public:
    WImageList();
    ~WImageList();
    WImageList(const WImageList&) = delete;
    WImageList& operator=(const WImageList&) = delete;

    // Flags 1: masked (the images keep their transparency). The capacities are accepted for the
    // program's calls; the list grows as needed. False when it exists already or a size is not
    // positive.
    WBool Create(WInt width, WInt height, WUInt flags = 1, WInt initial = 10, WInt grow = 5);
    // Adds the icon at the list's size and returns its image index; -1 when it cannot.
    WInt AddIcon(const WIcon& icon);
    WInt GetCount() const;

    // The platform's way to the images; null before Create.
    WNativeImageList* GetNative() const { return _native.get(); }

private:
    std::unique_ptr<WNativeImageList> _native;
};
