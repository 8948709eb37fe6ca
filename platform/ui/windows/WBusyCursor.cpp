#include "platform/ui/windows/WBusyCursor.hpp"

#include "platform/ui/native/NativeWindow.hpp"
#include <wx/utils.h>

WBusyCursor::WBusyCursor()
{
    wxBeginBusyCursor();
}

WBusyCursor::~WBusyCursor()
{
    wxEndBusyCursor();
}
