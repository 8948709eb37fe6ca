#include "platform/ui/controls/WListView.hpp"

#include "platform/core/events/WListViewLabelEditData.hpp"
#include "platform/ui/dragdrop/FormatDragSource.hpp"
#include "platform/ui/images/WImageList.hpp"
#include "platform/ui/toolkit/NativeImageList.hpp"
#include "platform/ui/windows/NativeWindow.hpp"
#include "platform/ui/windows/WNativeBinding.hpp"

#include <wx/listctrl.h>
#include <wx/textctrl.h>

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
    _selected.insert(_selected.begin() + added, false);
    list->SetItemPtrData(added, reinterpret_cast<wxUIntPtr>(data));
    Changed();
    return static_cast<WInt>(added);
}

WBool WListView::SetItemText(WInt index, const WString& text, WInt column)
{
    wxListCtrl* list = ListOf(*this);
    if (!HasItem(index) || column < 0 || column >= std::max(1, list->GetColumnCount()))
        return false;
    list->SetItem(index, column, wxString::FromUTF8(text.GetText()));
    Changed();
    return true;
}

WString WListView::GetItemText(WInt index, WInt column) const
{
    const wxListCtrl* list = ListOf(*this);
    if (!HasItem(index) || column < 0 || column >= std::max(1, list->GetColumnCount()))
        return WString();
    return WString(list->GetItemText(index, column).utf8_string());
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
    if (_selected[index])
        --_selectedCount;
    _selected.erase(_selected.begin() + index);
    Changed();
    return true;
}

WBool WListView::DeleteAllItems()
{
    wxListCtrl* list = ListOf(*this);
    if (!list || !list->DeleteAllItems())
        return false;
    _selected.clear();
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
    list->SetSingleStyle(viewStyles[view]);
    return true;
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
    return static_cast<WInt>(list->AppendColumn(wxString::FromUTF8(text.GetText()), format, width));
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
    _selected.assign(static_cast<size_t>(list->GetItemCount()), false);
    _selectedCount = 0;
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
    BindNative(*this, list, wxEVT_LIST_BEGIN_DRAG,
               [](WListView& view, wxListEvent& event) { view.DragBegun(event.GetIndex()); });
}

// Brings the item's selected bit, and the count, in line with the list's.
void WListView::SelectionNoticed(long index)
{
    const wxListCtrl* list = ListOf(*this);
    if (!list || index < 0 || index >= static_cast<long>(_selected.size()))
        return;
    const bool selected = list->GetItemState(index, wxLIST_STATE_SELECTED) != 0;
    if (_selected[index] == selected)
        return;
    _selected[index] = selected;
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

void WListView::DragBegun(long index)
{
    if (GetDragFormat().IsEmpty() || !HasItem(static_cast<WInt>(index)))
        return;
    SetItemState(static_cast<WInt>(index), Focused, Focused);
    FormatDragSource::Run(GetNative(), GetDragFormat(), GetItemText(static_cast<WInt>(index)));
}
