#pragma once

#include "platform/core/events/WEventData.hpp"

// What a wizard sheet hands its handlers: the page concerned (for PageSelectEvent the page
// becoming current, for the others the current page) and a result word, which a
// PageUnselectEvent handler sets to 1 to keep the current page.
struct WPropertySheetEventData : WEventData {
    WInt pageIndex = -1;
    WLong result = 0;
};
