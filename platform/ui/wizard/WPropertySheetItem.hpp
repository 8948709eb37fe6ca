#pragma once

#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"
#include "platform/ui/windows/WWindow.hpp"

// A page of a property sheet. Its window is made from its record's template the first time the
// sheet shows the page, and making it raises the page's CreateEvent. It keeps one word for its
// owner's use.
class WPropertySheetItem : public WWindow {
public:
    // The sheet gives the page its sheet and index when it runs; the program passes 0 for both.
    WPropertySheetItem(WWindow* sheet, WInt pageIndex);

    WInt GetPageIndex() const { return _pageIndex; }

    void SetUserData(void* data) { _userData = data; }
    void* GetUserData() const { return _userData; }

    // Called by the sheet. Makes the page's window inside the sheet's page area from the
    // template (a missing template gives an empty page of the area's size), then raises
    // CreateEvent; false when the window exists already.
    WBool CreatePageWindow(WWindow* sheet, WInt pageIndex, WNativeWindow* area, const WResourceID* pageTemplate,
                           WModuleHandle module);

private:
    WWindow* _sheet;
    WInt _pageIndex;
    void* _userData = nullptr;
};
