#pragma once

#include <wx/imaglist.h>

// The toolkit's image list behind a WImageList. Internal to platform/ui (and the GUI tests).
class WNativeImageList : public wxImageList {
public:
    using wxImageList::wxImageList;
};
