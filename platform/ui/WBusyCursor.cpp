/*
 * Shows the busy cursor while the object lives; nested ones count.
 */
#include "platform/ui/WBusyCursor.hpp"

#include <wx/utils.h>

WBusyCursor::WBusyCursor()
{
    wxBeginBusyCursor();
}

WBusyCursor::~WBusyCursor()
{
    wxEndBusyCursor();
}
