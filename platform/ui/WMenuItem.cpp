/*
 * Reads and changes a menu item's text, check mark and default state through the toolkit item,
 * which is looked up by command id on each call. The lookup matters because checking a plain item
 * replaces the toolkit item, so a kept pointer would dangle. When no toolkit item is found, the
 * setters return false.
 */
#include "platform/ui/WMenuItem.hpp"

#include "platform/ui/native/NativeWindow.hpp"
#include "platform/ui/native/MenuNative.hpp"
#include "platform/ui/WMenu.hpp"

#include <gtk/gtk.h>
#include <wx/menu.h>

wxMenuItem* WMenuItem::Native() const
{
    wxMenu* const menu = WMenuNative::PopupOf(_menu);
    return menu ? menu->FindChildItem(_commandId) : nullptr;
}

WString WMenuItem::GetText() const
{
    const wxMenuItem* item = Native();
    return item ? WString(item->GetItemLabel().utf8_string()) : WString();
}

WBool WMenuItem::GetChecked() const
{
    const wxMenuItem* item = Native();
    return item && item->IsCheckable() && item->IsChecked();
}

WBool WMenuItem::SetChecked(WBool checked, WBool exclusive)
{
    if (!Native())
        return false;
    // The others are cleared with checked false, so these calls cannot enter this branch again.
    if (checked && exclusive)
        for (const std::unique_ptr<WMenuItem>& other : _menu.GetItems())
            if (other.get() != this)
                other->SetChecked(false);
    // Only checking converts a plain item; unchecking one leaves it plain and still returns true.
    if (wxMenuItem* item = checked ? MadeCheckable() : Native(); item && item->IsCheckable())
        item->Check(checked);
    return true;
}

// A toolkit item shows a check mark only when it is made as a check item; a plain item that is
// to be checked is made again as one, in its place.
wxMenuItem* WMenuItem::MadeCheckable()
{
    wxMenu* const menu = WMenuNative::PopupOf(_menu);
    size_t position = 0;
    wxMenuItem* item = menu ? menu->FindChildItem(_commandId, &position) : nullptr;
    if (!item || item->IsCheckable())
        return item;
    // Label and enabled state are read before Destroy deletes the item, then carried to the new
    // one at the same position and id.
    const wxString label = item->GetItemLabel();
    const bool enabled = item->IsEnabled();
    menu->Destroy(item);
    item = menu->Insert(position, _commandId, label, wxString(), wxITEM_CHECK);
    item->Enable(enabled);
    // The new item has a new label widget, so the bold of a default item must be drawn again.
    DrawDefault();
    return item;
}

WBool WMenuItem::SetDefault(WBool isDefault)
{
    if (!Native())
        return false;
    // Keeps at most one default item in the menu.
    if (isDefault)
        for (const std::unique_ptr<WMenuItem>& other : _menu.GetItems())
            if (other.get() != this && other->_default)
                other->SetDefault(false);
    _default = isDefault;
    DrawDefault();
    return true;
}

void WMenuItem::DrawDefault() const
{
    const wxMenuItem* item = Native();
    GtkWidget* const widget = item ? item->GetMenuItem() : nullptr;
    GtkWidget* const label = widget ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (!label || !GTK_IS_LABEL(label))
        return;
    PangoAttrList* attributes = pango_attr_list_new();
    // When the item is not the default, the list stays empty, and setting it removes an earlier
    // bold.
    if (_default)
        pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    gtk_label_set_attributes(GTK_LABEL(label), attributes);
    // The label holds its own reference to the list, so this one is released.
    pango_attr_list_unref(attributes);
}
