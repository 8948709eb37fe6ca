#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/resources/WModuleHandle.hpp"
#include "platform/core/resources/WResourceID.hpp"

class WPropertySheetItem;

// The description of one page of a property sheet, made by the sheet's caller and copied by
// the sheet. The sheet deletes the template and the page object when the record marks them as
// owned by it; the record itself frees only its title.
struct WPropertySheetInfo {
    WString title;
    WBool hasHelp = false;
    WResourceID* pageTemplate = nullptr;
    WBool sheetOwnsTemplate = false;
    WPropertySheetItem* page = nullptr;
    WBool sheetOwnsPage = false;
    // The module the template is looked up in; null for the program's own.
    WModuleHandle module = nullptr;
};
