/*
 * Turns a menu template into wx menus and a matching tree of WMenu objects, one for each pop-up.
 * Create starts the tree with a menu bar and BuildPopup with a pop-up of its own; both then
 * recurse through Build. AttachTo ties a bar to a frame, after which a menu command from the frame
 * is looked up by id through the whole tree and raises ClickEvent on its item.
 */
#include "platform/ui/menus/WMenu.hpp"

#include "platform/core/resources/AcceleratorLabel.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"
#include "platform/ui/application/WApplication.hpp"
#include "platform/ui/menus/MenuNative.hpp"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/weakref.h>

namespace {

// The item's text with its key label when the accelerator table gives it a key.
std::string ItemText(const MenuEntry& entry, const AcceleratorTable* keys)
{
    if (keys)
        for (const AcceleratorEntry& key : keys->entries)
            if (key.commandId == entry.commandId)
                return AcceleratorLabel::AppendTo(entry.text, key);
    return entry.text;
}

} // namespace

// The menu's toolkit side: a menu bar's bar and the frame that shows it (both tracked, as the
// frame deletes a bar it still shows), or a pop-up's menu, which its menu bar or its parent
// menu owns, or for a pop-up of its own the menu object.
struct WMenu::Native {
    wxMenu* popup = nullptr;
    std::unique_ptr<wxMenu> ownPopup;
    wxWeakRef<wxMenuBar> bar;
    wxWeakRef<wxFrame> frame;
    WMenu* menu = nullptr;

    void OnCommand(wxCommandEvent& event)
    {
        WMenuItem* item = menu->FindItem(event.GetId(), true);
        // An id outside this menu is skipped so that the frame's other handlers can still see it.
        if (!item) {
            event.Skip();
            return;
        }
        item->ProcessEvent(ClickEvent);
    }
};

WMenu::WMenu() : _native(std::make_unique<Native>())
{
    _native->menu = this;
}

WMenu::~WMenu()
{
    if (wxFrame* frame = _native->frame) {
        // The handler points into this object's Native, so it must be unbound before that goes
        // away.
        frame->Unbind(wxEVT_MENU, &Native::OnCommand, _native.get());
        // A frame deletes the bar it shows, so the bar is taken off first and then deleted once,
        // below. For a pop-up the tracked bar is null and that delete does nothing.
        if (frame->GetMenuBar() == _native->bar)
            frame->SetMenuBar(nullptr);
    }
    delete _native->bar.get();
}

WBool WMenu::Create(const WResourceID& id, WModuleHandle module)
{
    const WModuleHandle resources = WApplication::Resolve(module);
    const MenuTemplate* menu = resources ? resources->FindMenu(id.Name()) : nullptr;
    if (!menu || _native->bar || _native->popup)
        return false;
    _native->bar = new wxMenuBar;
    Build(menu->entries, resources->FindAccelerators(id.Name()));
    return true;
}

WBool WMenu::BuildPopup(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys)
{
    if (_native->bar || _native->popup)
        return false;
    _native->ownPopup = std::make_unique<wxMenu>();
    _native->popup = _native->ownPopup.get();
    Build(entries, keys);
    return true;
}

// Needs the bar or the pop-up to be set already. On a bar only pop-up entries are used; separators
// and commands there are dropped and take no position.
void WMenu::Build(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Popup) {
            auto* popup = new wxMenu;
            if (_native->popup)
                _native->popup->AppendSubMenu(popup, wxString::FromUTF8(entry.text));
            else
                _native->bar->Append(popup, wxString::FromUTF8(entry.text));
            _subMenus.push_back(std::make_unique<WMenu>());
            // The child borrows the toolkit menu from its parent and needs it before Build appends
            // to it.
            _subMenus.back()->_native->popup = popup;
            _subMenus.back()->Build(entry.entries, keys);
            _positions.push_back(_subMenus.back().get());
        } else if (entry.kind == MenuEntry::Kind::Separator && _native->popup) {
            _native->popup->AppendSeparator();
            // The null keeps positions in step with the toolkit menu: a command, a separator and a
            // pop-up give null, null, pop-up, so GetPopup(2) finds it.
            _positions.push_back(nullptr);
        } else if (_native->popup) {
            const wxItemKind kind = entry.checked ? wxITEM_CHECK : wxITEM_NORMAL;
            wxMenuItem* item =
                _native->popup->Append(entry.commandId, wxString::FromUTF8(ItemText(entry, keys)), wxString(), kind);
            if (entry.checked)
                item->Check(true);
            if (entry.grayed)
                item->Enable(false);
            _items.push_back(std::make_unique<WMenuItem>(entry.commandId, *this));
            _positions.push_back(nullptr);
        }
    }
}

WMenu* WMenu::GetPopup(WInt position) const
{
    if (position < 0 || position >= static_cast<WInt>(_positions.size()))
        return nullptr;
    return _positions[position];
}

WMenuItem* WMenu::FindItem(const WResourceID& commandId, WBool recursive) const
{
    if (!commandId.IsNumber())
        return nullptr;
    for (const std::unique_ptr<WMenuItem>& item : _items)
        if (item->GetCommandId() == commandId.Number())
            return item.get();
    // The menu's own items are tried first, then each pop-up in turn to its full depth; the first
    // match wins if an id repeats.
    if (recursive)
        for (const std::unique_ptr<WMenu>& subMenu : _subMenus)
            if (WMenuItem* item = subMenu->FindItem(commandId, true))
                return item;
    return nullptr;
}

wxMenu* WMenuNative::PopupOf(const WMenu& menu)
{
    return menu._native->popup;
}

wxMenuBar* WMenuNative::AttachTo(WMenu& menu, wxFrame* frame)
{
    WMenu::Native& native = *menu._native;
    // A menu serves one frame at a time, so a second call is refused while the first frame lives.
    if (!frame || !native.bar || native.frame)
        return nullptr;
    native.frame = frame;
    frame->Bind(wxEVT_MENU, &WMenu::Native::OnCommand, &native);
    return native.bar;
}
