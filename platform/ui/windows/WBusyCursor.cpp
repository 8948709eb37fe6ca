#include "platform/ui/windows/WBusyCursor.hpp"

#include "platform/ui/windows/NativeWindow.hpp"
#include <wx/utils.h>

WBusyCursor::WBusyCursor()
{
    wxBeginBusyCursor();
}

WBusyCursor::~WBusyCursor()
{
    wxEndBusyCursor();
}
