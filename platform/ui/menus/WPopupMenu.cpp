#include "platform/ui/menus/WPopupMenu.hpp"

#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/core/text/TextBoxKeys.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/forms/WForm.hpp"
#include "platform/ui/menus/MenuNative.hpp"
#include "platform/ui/windows/NativeWindow.hpp"

#include <wx/app.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t keyF1 = 0x70;
constexpr std::uint32_t keyF24 = 0x87;

// The toolkit's key code of a virtual key; 0 for one this platform does not map.
int KeyCodeOf(std::uint32_t virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<int>(virtualKey);
    if (virtualKey >= keyF1 && virtualKey <= keyF24)
        return WXK_F1 + static_cast<int>(virtualKey - keyF1);
    switch (virtualKey) {
    case 0x08:
        return WXK_BACK;
    case 0x09:
        return WXK_TAB;
    case 0x0D:
        return WXK_RETURN;
    case 0x1B:
        return WXK_ESCAPE;
    case 0x20:
        return WXK_SPACE;
    case 0x21:
        return WXK_PAGEUP;
    case 0x22:
        return WXK_PAGEDOWN;
    case 0x23:
        return WXK_END;
    case 0x24:
        return WXK_HOME;
    case 0x25:
        return WXK_LEFT;
    case 0x26:
        return WXK_UP;
    case 0x27:
        return WXK_RIGHT;
    case 0x28:
        return WXK_DOWN;
    case 0x2D:
        return WXK_INSERT;
    case 0x2E:
        return WXK_DELETE;
    case 0x6A:
        return WXK_NUMPAD_MULTIPLY;
    case 0x6B:
        return WXK_NUMPAD_ADD;
    case 0x6D:
        return WXK_NUMPAD_SUBTRACT;
    case 0x6F:
        return WXK_NUMPAD_DIVIDE;
    case 0xC0:
        return '`'; // the key left of 1 on a US keyboard
    default:
        return 0;
    }
}

// A virtual-key entry matches its key with exactly its modifiers.
bool Matches(const AcceleratorEntry& entry, const wxKeyEvent& event)
{
    if (!entry.virtualKey || KeyCodeOf(entry.key) != event.GetKeyCode())
        return false;
    return entry.control == event.ControlDown() && entry.alt == event.AltDown() && entry.shift == event.ShiftDown() &&
           !event.MetaDown();
}

// Whether the key came to an edit box that takes typing (the focused control gets the key
// first); a read-only one, such as an operand box, leaves every key to the window.
bool CameToEditableBox(const wxKeyEvent& event)
{
    const auto* edit = dynamic_cast<const wxTextEntryBase*>(event.GetEventObject());
    return edit && edit->IsEditable();
}

const MenuEntry* FirstPopupOf(const MenuTemplate* menu)
{
    if (!menu)
        return nullptr;
    for (const MenuEntry& entry : menu->entries)
        if (entry.kind == MenuEntry::Kind::Popup)
            return &entry;
    return nullptr;
}

} // namespace

// The loaded accelerator table and the form whose keys it joined.
struct WPopupMenu::Keys {
    std::vector<AcceleratorEntry> entries;
    bool attach = false;
    wxWeakRef<wxWindow> form;
    WPopupMenu* menu = nullptr;

    // The keys that edit text are the focused edit box's, an in-place edit's included; they
    // choose their items again once the focus has left it.
    void OnKey(wxKeyEvent& event)
    {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&event](const AcceleratorEntry& key) { return Matches(key, event); });
        const bool textKey = entry != entries.end() && TextBoxKeys::EditsText(*entry) && CameToEditableBox(event);
        WMenuItem* item = entry == entries.end() || textKey ? nullptr : menu->FindItem(entry->commandId, true);
        if (!item || !form || !form->IsEnabled()) {
            event.Skip();
            return;
        }
        item->ProcessEvent(ClickEvent);
    }
};

WPopupMenu::WPopupMenu(const WResourceID& id, WModuleHandle module, WBool loadAccelerators, WBool attachAccelerators)
    : _keys(std::make_unique<Keys>()), _self(std::make_shared<WPopupMenu*>(this))
{
    _keys->menu = this;
    const WModuleHandle resources = WApplication::Resolve(module);
    const MenuEntry* popup = resources ? FirstPopupOf(resources->FindMenu(id.Name())) : nullptr;
    if (!popup)
        return;
    const AcceleratorTable* keys = loadAccelerators ? resources->FindAccelerators(id.Name()) : nullptr;
    _valid = BuildPopup(popup->entries, keys);
    if (keys) {
        _keys->entries = keys->entries;
        _keys->attach = attachAccelerators;
    }
}

WPopupMenu::~WPopupMenu()
{
    *_self = nullptr;
    if (wxWindow* form = _keys->form)
        form->Unbind(wxEVT_CHAR_HOOK, &Keys::OnKey, _keys.get());
}

WBool WPopupMenu::Popup(WWindow& over)
{
    wxWindow* const native = over.GetNative();
    wxMenu* const menu = WMenuNative::PopupOf(*this);
    if (!native || !menu)
        return false;
    const int chosen = native->GetPopupMenuSelectionFromUser(*menu);
    if (chosen == wxID_NONE || !FindItem(chosen, true))
        return false;
    // The command runs once the event that brought the menu up is over: it may change the
    // window, whose native handlers must not be running meanwhile.
    wxTheApp->CallAfter([self = _self, chosen] {
        if (WMenuItem* item = *self ? (*self)->FindItem(chosen, true) : nullptr)
            item->ProcessEvent(ClickEvent);
    });
    return true;
}

void WPopupMenu::AttachKeysTo(WForm& form)
{
    wxWindow* const native = form.GetNative();
    if (!native || !_keys->attach || _keys->entries.empty() || _keys->form == native)
        return;
    if (wxWindow* previous = _keys->form)
        previous->Unbind(wxEVT_CHAR_HOOK, &Keys::OnKey, _keys.get());
    _keys->form = native;
    native->Bind(wxEVT_CHAR_HOOK, &Keys::OnKey, _keys.get());
}
