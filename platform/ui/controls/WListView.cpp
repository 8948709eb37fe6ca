#include "platform/ui/controls/WListView.hpp"

#include "platform/core/events/WListViewLabelEditData.hpp"
#include "platform/ui/dragdrop/FormatDragSource.hpp"
#include "platform/ui/images/WImageList.hpp"
#include "platform/ui/toolkit/NativeImageList.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

wxListCtrl* ListOf(const WWindow& window)
{
    return dynamic_cast<wxListCtrl*>(window.GetNative());
}

long NativeStates(WUInt states)
{
    return ((states & WListView::Focused) ? wxLIST_STATE_FOCUSED : 0) |
           ((states & WListView::Selected) ? wxLIST_STATE_SELECTED : 0);
}

WUInt StatesOf(long native)
{
    return ((native & wxLIST_STATE_FOCUSED) ? WListView::Focused : 0) |
           ((native & wxLIST_STATE_SELECTED) ? WListView::Selected : 0);
}

WListViewLabelEditData LabelEditOf(const wxListEvent& event)
{
    WListViewLabelEditData data;
    data.index = static_cast<WInt>(event.GetIndex());
    data.text = WString(event.GetLabel().utf8_string());
    data.cancelled = event.IsEditCancelled();
    return data;
}

constexpr long viewStyles[] = {wxLC_ICON, wxLC_REPORT, wxLC_SMALL_ICON, wxLC_LIST};

} // namespace

bool WListView::HasItem(WInt index) const
{
    const wxListCtrl* list = ListOf(*this);
    return list && index >= 0 && index < list->GetItemCount();
}

bool WListView::HasColumn(WInt column) const
{
    return column >= 0 && column < std::max<WInt>(1, _columnCount);
}

WInt WListView::GetCount(WBool) const
{
    const wxListCtrl* list = ListOf(*this);
    return list ? list->GetItemCount() : 0;
}

WInt WListView::AddItem(const WString& text, WInt image, WInt, WInt index, void* data)
{
    wxListCtrl* list = ListOf(*this);
    // A report holds items only under columns.
    if (!list || (list->InReportView() && list->GetColumnCount() == 0))
        return -1;
    const long at = index < 0 || index > list->GetItemCount() ? list->GetItemCount() : index;
    const long added = list->InsertItem(at, wxString::FromUTF8(text.GetText()), image);
    if (added < 0)
        return -1;
    _items.insert(_items.begin() + added, Item{});
    list->SetItemPtrData(added, reinterpret_cast<wxUIntPtr>(data));
    Changed();
    return static_cast<WInt>(added);
}

WBool WListView::SetItemText(WInt index, const WString& text, WInt column)
{
    wxListCtrl* list = ListOf(*this);
    if (!HasItem(index) || !HasColumn(column))
        return false;
    if (column > 0) {
        std::vector<WString>& texts = _items[index].columnTexts;
        texts.resize(std::max<size_t>(texts.size(), static_cast<size_t>(column)));
        texts[column - 1] = text;
    }
    // Only a report holds the column texts in the toolkit's list.
    if (column == 0 || list->InReportView())
        list->SetItem(index, column, wxString::FromUTF8(text.GetText()));
    Changed();
    return true;
}

WString WListView::GetItemText(WInt index, WInt column) const
{
    if (!HasItem(index) || !HasColumn(column))
        return WString();
    if (column == 0)
        return WString(ListOf(*this)->GetItemText(index).utf8_string());
    const std::vector<WString>& texts = _items[index].columnTexts;
    return static_cast<size_t>(column) <= texts.size() ? texts[column - 1] : WString();
}

WBool WListView::SetItemData(WInt index, void* data)
{
    if (!HasItem(index))
        return false;
    ListOf(*this)->SetItemPtrData(index, reinterpret_cast<wxUIntPtr>(data));
    Changed();
    return true;
}

void* WListView::GetItemData(WInt index) const
{
    return HasItem(index) ? reinterpret_cast<void*>(ListOf(*this)->GetItemData(index)) : nullptr;
}

WBool WListView::DeleteItem(WInt index)
{
    if (!HasItem(index) || !ListOf(*this)->DeleteItem(index))
        return false;
    if (_items[index].selected)
        --_selectedCount;
    _items.erase(_items.begin() + index);
    Changed();
    return true;
}

WBool WListView::DeleteAllItems()
{
    wxListCtrl* list = ListOf(*this);
    if (!list || !list->DeleteAllItems())
        return false;
    _items.clear();
    _selectedCount = 0;
    Changed();
    return true;
}

WUInt WListView::GetItemState(WInt index, WUInt mask) const
{
    if (!HasItem(index))
        return 0;
    return StatesOf(ListOf(*this)->GetItemState(index, NativeStates(mask)));
}

WBool WListView::SetItemState(WInt index, WUInt state, WUInt mask)
{
    if (!HasItem(index))
        return false;
    ListOf(*this)->SetItemState(index, NativeStates(state), NativeStates(mask));
    SelectionNoticed(index);
    Changed();
    return true;
}

WInt WListView::GetNextItem(WInt start, WUInt flags) const
{
    const wxListCtrl* list = ListOf(*this);
    if (!list)
        return -1;
    return static_cast<WInt>(list->GetNextItem(start, wxLIST_NEXT_ALL, NativeStates(flags)));
}

WBool WListView::EditLabel(WInt index)
{
    if (!HasItem(index))
        return false;
    wxListCtrl* list = ListOf(*this);
    list->EnsureVisible(index);
    if (!list->EditLabel(index))
        return false;
    GuardEditor();
    return true;
}

WBool WListView::SetView(WInt view, WBool)
{
    wxListCtrl* list = ListOf(*this);
    if (!list || view < 0 || view >= static_cast<WInt>(std::size(viewStyles)))
        return false;
    const long style = viewStyles[view];
    if (list->HasFlag(style))
        return true;
    // A report without columns holds no items.
    if (style == wxLC_REPORT && _columnCount == 0 && list->GetItemCount() > 0)
        return false;
    list->EndEditLabel(false);
    RebuildNativeItems(style);
    return true;
}

// The toolkit's list lays its items out anew only when they change, and keeps the column texts
// only of items made in a report; so a change of view makes every item anew in the new view.
void WListView::RebuildNativeItems(long style)
{
    wxListCtrl* list = ListOf(*this);
    std::vector<wxListItem> natives(static_cast<size_t>(list->GetItemCount()));
    for (size_t index = 0; index < natives.size(); ++index) {
        natives[index].SetId(static_cast<long>(index));
        natives[index].SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_IMAGE | wxLIST_MASK_DATA);
        list->GetItem(natives[index]);
    }
    const long focused = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    _rebuilding = true;
    list->DeleteAllItems();
    list->SetSingleStyle(style);
    for (size_t index = 0; index < natives.size(); ++index) {
        const long at = list->InsertItem(natives[index]);
        const std::vector<WString>& texts = _items[index].columnTexts;
        for (size_t column = 0; list->InReportView() && column < texts.size(); ++column)
            list->SetItem(at, static_cast<int>(column + 1), wxString::FromUTF8(texts[column].GetText()));
        if (_items[index].selected)
            list->SetItemState(at, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    if (focused >= 0)
        list->SetItemState(focused, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    _rebuilding = false;
}

WInt WListView::GetView() const
{
    const wxListCtrl* list = ListOf(*this);
    for (WInt view = 0; list && view < static_cast<WInt>(std::size(viewStyles)); ++view)
        if (list->HasFlag(viewStyles[view]))
            return view;
    return LargeIcons;
}

WInt WListView::AddColumn(const WString& text, WInt width, WInt alignment)
{
    wxListCtrl* list = ListOf(*this);
    if (!list)
        return -1;
    const wxListColumnFormat format = alignment == 1   ? wxLIST_FORMAT_RIGHT
                                      : alignment == 2 ? wxLIST_FORMAT_CENTRE
                                                       : wxLIST_FORMAT_LEFT;
    const long added = list->AppendColumn(wxString::FromUTF8(text.GetText()), format, width);
    if (added >= 0)
        ++_columnCount;
    return static_cast<WInt>(added);
}

WBool WListView::SetImageList(WImageList* images, WInt which)
{
    wxListCtrl* list = ListOf(*this);
    if (!list || (which != 0 && which != 1))
        return false;
    list->SetImageList(images ? images->GetNative() : nullptr, which == 0 ? wxIMAGE_LIST_NORMAL : wxIMAGE_LIST_SMALL);
    return true;
}

void WListView::Attached()
{
    wxListCtrl* list = ListOf(*this);
    if (!list)
        return;
    _items.assign(static_cast<size_t>(list->GetItemCount()), Item{});
    _selectedCount = 0;
    _columnCount = list->InReportView() ? list->GetColumnCount() : 0;
    for (long item = 0; item < list->GetItemCount(); ++item)
        SelectionNoticed(item);
    const auto selection = [](WListView& view, wxListEvent& event) {
        view.SelectionNoticed(event.GetIndex());
        view.Changed();
        event.Skip();
    };
    BindNative(*this, list, wxEVT_LIST_ITEM_SELECTED, selection);
    BindNative(*this, list, wxEVT_LIST_ITEM_DESELECTED, selection);
    BindNative(*this, list, wxEVT_LIST_ITEM_FOCUSED, selection);
    BindNative(*this, list, wxEVT_LIST_END_LABEL_EDIT, [](WListView& view, wxListEvent& event) {
        // The list applies the label itself afterwards, so that the change is seen as a change.
        event.Veto();
        WListViewLabelEditData data = LabelEditOf(event);
        view.LabelEditEnded(data);
    });
    // The list makes the edit box after this event; a user's edit is guarded once it is there.
    BindNative(*this, list, wxEVT_LIST_BEGIN_LABEL_EDIT, [](WListView& view, wxListEvent& event) {
        view._editing = true;
        view.GetNative()->CallAfter([link = view.NativeLink()] {
            if (auto* listView = static_cast<WListView*>(*link))
                listView->GuardEditor();
        });
        event.Skip();
    });
    // The list hands its mouse events to the control first. Its own drag begins only after
    // three moves over items, which misses a hand that leaves the item quickly.
    BindNative(*this, list, wxEVT_LEFT_DOWN, [](WListView& view, wxMouseEvent& event) {
        view.Pressed(event.GetX(), event.GetY());
        event.Skip();
    });
    // The list shows its context menu before it selects the item under the pointer when no item
    // has the focus, and then once more; so the item is selected first and the menu shown once.
    BindNative(*this, list, wxEVT_RIGHT_DOWN,
               [](WListView& view, wxMouseEvent& event) { view.RightPressed(event.GetX(), event.GetY()); });
    BindNative(*this, list, wxEVT_LEFT_UP, [](WListView& view, wxMouseEvent& event) {
        view._press.reset();
        event.Skip();
    });
    BindNative(*this, list, wxEVT_MOTION, [](WListView& view, wxMouseEvent& event) {
        if (!(event.Dragging() && event.LeftIsDown() && view.DragPastThreshold(event.GetX(), event.GetY())))
            event.Skip();
    });
}

// Brings the item's selected bit, and the count, in line with the list's.
void WListView::SelectionNoticed(long index)
{
    const wxListCtrl* list = ListOf(*this);
    if (!list || index < 0 || index >= static_cast<long>(_items.size()))
        return;
    const bool selected = list->GetItemState(index, wxLIST_STATE_SELECTED) != 0;
    if (_items[index].selected == selected)
        return;
    _items[index].selected = selected;
    _selectedCount += selected ? 1 : -1;
}

// Enter and Esc end the in-place edit in its box, before the form would press a button for them.
void WListView::GuardEditor()
{
    wxListCtrl* list = ListOf(*this);
    wxTextCtrl* editor = list ? list->GetEditControl() : nullptr;
    if (!editor || NativeHandle(editor) == _guardedEditor)
        return;
    _guardedEditor = NativeHandle(editor);
    editor->Bind(wxEVT_DESTROY, [link = NativeLink(), editor](wxWindowDestroyEvent& event) {
        if (auto* view = static_cast<WListView*>(*link); view && view->_guardedEditor == NativeHandle(editor))
            view->_guardedEditor = nullptr;
        event.Skip();
    });
    editor->Bind(wxEVT_CHAR_HOOK, [list](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
            list->EndEditLabel(key == WXK_ESCAPE);
        else
            event.Skip();
    });
}

void WListView::LabelEditEnded(WListViewLabelEditData& data)
{
    // The toolkit reports a refused edit that ended by a change of focus once more, as cancelled.
    if (!_editing)
        return;
    _editing = false;
    const std::shared_ptr<WWindow*> link = NativeLink();
    if (ProcessEvent(EndLabelEditEvent, &data) || !*link || data.cancelled)
        return;
    SetItemText(data.index, data.text);
}

// The item under the pointer of a mouse event that the list handed on, or -1.
long WListView::ItemAt(int x, int y) const
{
    int flags = 0;
    return ListOf(*this)->HitTest(wxPoint(x, y), flags);
}

// Notes the item under a press of button 1, the one that a drag from here carries.
void WListView::Pressed(int x, int y)
{
    const long item = GetDragFormat().IsEmpty() ? -1 : ItemAt(x, y);
    _press.reset();
    if (item >= 0)
        _press = Press{x, y, item};
}

// A right click on an item that is not selected selects it alone; the item becomes the focused
// one, and then the context menu comes.
void WListView::RightPressed(int x, int y)
{
    wxListCtrl* list = ListOf(*this);
    const long item = ItemAt(x, y);
    if (item >= 0) {
        if (!list->GetItemState(item, wxLIST_STATE_SELECTED)) {
            for (long selected = -1;
                 (selected = list->GetNextItem(selected, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) >= 0;)
                list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
            list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        }
        list->SetItemState(item, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    }
    const wxWindow* items = list->GetTargetWindow();
    wxContextMenuEvent menu(wxEVT_CONTEXT_MENU, list->GetId(), items->ClientToScreen(wxPoint(x, y)));
    menu.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(menu);
}

// Begins the drag of the pressed item once the pointer, moving with button 1 down, has gone past
// the toolkit's drag threshold from the press, wherever it is by then; true when it did.
bool WListView::DragPastThreshold(int x, int y)
{
    if (!_press)
        return false;
    wxWindow* native = GetNative();
    if (std::abs(x - _press->x) <= wxSystemSettings::GetMetric(wxSYS_DRAG_X, native) &&
        std::abs(y - _press->y) <= wxSystemSettings::GetMetric(wxSYS_DRAG_Y, native))
        return false;
    const long item = _press->item;
    _press.reset();
    DragBegun(item);
    return true;
}

void WListView::DragBegun(long index)
{
    if (GetDragFormat().IsEmpty() || !HasItem(static_cast<WInt>(index)))
        return;
    SetItemState(static_cast<WInt>(index), Focused, Focused);
    FormatDragSource::Run(GetNative(), GetDragFormat(), GetItemText(static_cast<WInt>(index)));
}
