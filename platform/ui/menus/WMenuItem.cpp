/*
 * Reads and changes a menu command's label, check mark and bold default mark through its toolkit
 * item. Each call finds that item anew by command id, because checking a plain item destroys it
 * and inserts another, which would leave a kept pointer dangling. The check mark lives in the
 * toolkit item; the default mark is kept in _default too, so a replacement can be drawn bold
 * again.
 */
#include "platform/ui/menus/WMenuItem.hpp"

#include "platform/ui/menus/MenuNative.hpp"
#include "platform/ui/menus/WMenu.hpp"

#include <gtk/gtk.h>
#include <wx/menu.h>

namespace {

wxMenuItem* NativeItem(const WMenu& menu, WInt commandId)
{
    wxMenu* const popup = WMenuNative::PopupOf(menu);
    return popup ? popup->FindChildItem(commandId) : nullptr;
}

void DrawDefault(const wxMenuItem* item, bool isDefault)
{
    GtkWidget* const widget = item ? item->GetMenuItem() : nullptr;
    GtkWidget* const label = widget ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
    if (!label || !GTK_IS_LABEL(label))
        return;
    PangoAttrList* attributes = pango_attr_list_new();
    // With isDefault false the list stays empty, and setting it takes the bold off.
    if (isDefault)
        pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    gtk_label_set_attributes(GTK_LABEL(label), attributes);
    pango_attr_list_unref(attributes);
}

// A toolkit item shows a check mark only when it is made as a check item; a plain item that is
// to be checked is made again as one, in its place.
wxMenuItem* MadeCheckable(const WMenu& menu, WInt commandId, bool isDefault)
{
    wxMenu* const popup = WMenuNative::PopupOf(menu);
    size_t position = 0;
    wxMenuItem* item = popup ? popup->FindChildItem(commandId, &position) : nullptr;
    if (!item || item->IsCheckable())
        return item;
    // Label and enabled state must be read before Destroy frees the item; the new one starts
    // enabled and without bold, so both are put back.
    const wxString label = item->GetItemLabel();
    const bool enabled = item->IsEnabled();
    popup->Destroy(item);
    item = popup->Insert(position, commandId, label, wxString(), wxITEM_CHECK);
    item->Enable(enabled);
    DrawDefault(item, isDefault);
    return item;
}

} // namespace

WString WMenuItem::GetText() const
{
    const wxMenuItem* item = NativeItem(_menu, _commandId);
    return item ? WString(item->GetItemLabel().utf8_string()) : WString();
}

WBool WMenuItem::GetChecked() const
{
    const wxMenuItem* item = NativeItem(_menu, _commandId);
    return item && item->IsCheckable() && item->IsChecked();
}

WBool WMenuItem::SetChecked(WBool checked, WBool exclusive)
{
    if (!NativeItem(_menu, _commandId))
        return false;
    if (checked && exclusive)
        for (const std::unique_ptr<WMenuItem>& other : _menu.GetItems())
            if (other.get() != this)
                other->SetChecked(false);
    // Unchecking never converts: a plain item has no mark to clear, so it stays plain and the call
    // still returns true.
    wxMenuItem* item = checked ? MadeCheckable(_menu, _commandId, _default) : NativeItem(_menu, _commandId);
    if (item && item->IsCheckable())
        item->Check(checked);
    return true;
}

WBool WMenuItem::SetDefault(WBool isDefault)
{
    if (!NativeItem(_menu, _commandId))
        return false;
    // The inner call passes false and so skips this loop, which ends the recursion after one
    // level.
    if (isDefault)
        for (const std::unique_ptr<WMenuItem>& other : _menu.GetItems())
            if (other.get() != this && other->_default)
                other->SetDefault(false);
    _default = isDefault;
    DrawDefault(NativeItem(_menu, _commandId), _default);
    return true;
}
