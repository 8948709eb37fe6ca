/*
 * Builds a menu bar from a menu template and routes the frame's menu commands to the matching
 * items. Create makes the bar and Build fills it recursively, one WMenu for each pop-up; AttachTo
 * then puts it on a frame, so Create must come first. From there OnCommand looks up the item by
 * command id and raises its ClickEvent.
 */
#include "platform/ui/WMenu.hpp"

#include "platform/core/AcceleratorLabel.hpp"
#include "platform/core/EmbeddedResources.hpp"
#include "platform/ui/WForm.hpp"

#include <wx/frame.h>
#include <wx/menu.h>

namespace {

// The item's text with its key label when the accelerator table gives it a key.
std::string ItemText(const MenuEntry& entry, const AcceleratorTable* keys)
{
    // The first key with the command's id supplies the label, even when the table has several for
    // it.
    if (keys)
        for (const AcceleratorEntry& key : keys->entries)
            if (key.commandId == entry.commandId)
                return AcceleratorLabel::AppendTo(entry.text, key);
    return entry.text;
}

}

WMenu::WMenu() = default;

WMenu::WMenu(wxMenu* native) : _native(native)
{
}

WMenu::~WMenu()
{
    // The frame would delete its menu bar itself, so the bar is taken off before it is deleted
    // below. A bar that has since replaced this one is left in place.
    if (_frame) {
        _frame->Unbind(wxEVT_MENU, &WMenu::OnCommand, this);
        if (_frame->GetMenuBar() == _bar)
            _frame->SetMenuBar(nullptr);
    }
    if (_bar)
        delete _bar.get();
}

WBool WMenu::Create(const WResourceID& id, WModuleHandle module)
{
    const WModuleHandle resources = WForm::Resolve(module);
    const MenuTemplate* menu = resources ? resources->FindMenu(id.Name()) : nullptr;
    // A second Create fails and keeps the bar already built.
    if (!menu || _bar)
        return false;
    _bar = new wxMenuBar;
    Build(menu->entries, resources->FindAccelerators(id.Name()));
    return true;
}

void WMenu::Build(const std::vector<MenuEntry>& entries, const AcceleratorTable* keys)
{
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Popup) {
            auto* popup = new wxMenu;
            // The top-level menu has no _native, so its pop-ups go on the bar; separators and
            // commands are added only inside a pop-up.
            if (_native)
                _native->AppendSubMenu(popup, wxString::FromUTF8(entry.text));
            else
                _bar->Append(popup, wxString::FromUTF8(entry.text));
            _subMenus.push_back(std::unique_ptr<WMenu>(new WMenu(popup)));
            _subMenus.back()->Build(entry.entries, keys);
        } else if (entry.kind == MenuEntry::Kind::Separator && _native) {
            _native->AppendSeparator();
        } else if (_native) {
            _native->Append(entry.commandId, wxString::FromUTF8(ItemText(entry, keys)));
            _items.push_back(std::make_unique<WMenuItem>(entry.commandId));
        }
    }
}

WMenu* WMenu::GetSubMenu(WInt position) const
{
    if (position < 0 || position >= static_cast<WInt>(_subMenus.size()))
        return nullptr;
    return _subMenus[position].get();
}

WMenuItem* WMenu::FindItem(WInt commandId) const
{
    // Own items come before those of the sub-menus, so with duplicate ids the nearest one is
    // found.
    for (const std::unique_ptr<WMenuItem>& item : _items)
        if (item->GetCommandId() == commandId)
            return item.get();
    for (const std::unique_ptr<WMenu>& subMenu : _subMenus)
        if (WMenuItem* item = subMenu->FindItem(commandId))
            return item;
    return nullptr;
}

void WMenu::AttachTo(wxFrame* frame)
{
    if (!frame || !_bar || _frame)
        return;
    _frame = frame;
    frame->SetMenuBar(_bar);
    frame->Bind(wxEVT_MENU, &WMenu::OnCommand, this);
}

void WMenu::OnCommand(wxCommandEvent& event)
{
    WMenuItem* item = FindItem(event.GetId());
    if (!item) {
        // Skipping lets the frame's other handlers see a command that is not in this menu.
        event.Skip();
        return;
    }
    item->ProcessEvent(ClickEvent);
}
