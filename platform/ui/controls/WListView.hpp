#pragma once

#include "platform/ui/controls/WControl.hpp"

#include <optional>
#include <vector>

class WImageList;
struct WListViewLabelEditData;

// A list of items with icons, in one of four views. Item indices count from 0; an index that
// designates no item gives an empty text and null data. ChangeEvent comes for every change of
// the items: insertion, deletion, selection, focus, label or column text, data.
// EndLabelEditEvent (WListViewLabelEditData) comes when an in-place edit of a label ends.
class WListView : public WControl {
public:
    // Item states and GetNextItem flags.
    static constexpr WUInt Focused = 1;
    static constexpr WUInt Selected = 2;
    // Views.
    static constexpr WInt LargeIcons = 0;
    static constexpr WInt Report = 1;
    static constexpr WInt SmallIcons = 2;
    static constexpr WInt List = 3;

    WInt GetCount(WBool refresh = false) const;
    // Adds an item at index (at the end for -1) and returns its index, or -1 on failure (a report
    // without columns holds no items). The state image is accepted for the program's calls;
    // these lists show none.
    WInt AddItem(const WString& text, WInt image = 0, WInt stateImage = -1, WInt index = -1, void* data = nullptr);
    WBool SetItemText(WInt index, const WString& text, WInt column = 0);
    WString GetItemText(WInt index, WInt column = 0) const;
    WBool SetItemData(WInt index, void* data);
    void* GetItemData(WInt index) const;
    WBool DeleteItem(WInt index);
    WBool DeleteAllItems();

    // The number of selected items, kept as the selection changes.
    WInt GetSelectedCount() const { return _selectedCount; }
    // The item's state bits under the mask (Focused, Selected).
    WUInt GetItemState(WInt index, WUInt mask) const;
    WBool SetItemState(WInt index, WUInt state, WUInt mask);
    // The first item after start (from 0 when start is -1) that has every state of flags; -1 when
    // there is none.
    WInt GetNextItem(WInt start, WUInt flags) const;

    // Begins the in-place edit of the item's label and returns at once.
    WBool EditLabel(WInt index);

    // Every view shows every item with its icon and label and keeps the column texts; an open
    // in-place edit ends first, accepted.
    WBool SetView(WInt view, WBool forceLayout = false);
    WInt GetView() const;
    // Appends a column; alignment 0 left, 1 right, 2 centred. Returns its index, or -1.
    WInt AddColumn(const WString& text, WInt width, WInt alignment = 0);
    // Installs an image list, which stays the caller's: which 0 the normal (large), 1 the small.
    WBool SetImageList(WImageList* list, WInt which);

protected:
    void Attached() override;

private:
    // What the list keeps of an item besides the toolkit: the selected bit as last seen and the
    // texts of the columns after the label, which the toolkit holds only while it shows them.
    struct Item {
        bool selected = false;
        std::vector<WString> columnTexts;
    };

    void SelectionNoticed(long index);
    void LabelEditEnded(WListViewLabelEditData& data);
    // The mouse handlers take the points that the list hands on, in its items' window.
    void Pressed(int x, int y);
    void RightPressed(int x, int y);
    long ItemAt(int x, int y) const;
    bool DragPastThreshold(int x, int y);
    void DragBegun(long index);
    void GuardEditor();
    void RebuildNativeItems(long style);
    void Changed()
    {
        if (!_rebuilding)
            ProcessEvent(ChangeEvent);
    }
    bool HasItem(WInt index) const;
    bool HasColumn(WInt column) const;

    std::vector<Item> _items;
    WInt _selectedCount = 0;
    WInt _columnCount = 0;
    // Where button 1 went down on an item, and which item, until it goes up or a drag begins.
    struct Press {
        int x;
        int y;
        long item;
    };
    std::optional<Press> _press;
    bool _rebuilding = false;
    // The in-place edit box whose Enter and Esc are taken care of, while it exists.
    const WNativeWindow* _guardedEditor = nullptr;
    bool _editing = false;
};
