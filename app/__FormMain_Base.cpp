/*
 * Creates and takes down the main window's controls, status bar and popup menu, and connects their
 * events to the handlers in FormMain. The constructor describes the controls and their event
 * tables, FormCreate builds the window from that, and FormDestroy reverses it. The popup follows a
 * path of its own: one table of rows drives finding its entries, connecting them and resetting
 * their pointers. The window can do without the popup, so code that uses it has to allow for a
 * null popup_1 and for null item pointers.
 */
#include "app/__FormMain_Base.hpp"

#include "app/FormInfo.hpp"
#include "app/FormMain.hpp"
#include "app/FormVal.hpp"
#include "platform/ui/controls/WStatusBar.hpp"

namespace {

constexpr WInt mainWindowIcon = 106;
// Child, visible, docked at the bottom with a sizing grip.
constexpr WULong statusBarStyle = 0x50000103;
constexpr WInt operatorBoxHeight = 125;
// The items of combo_ops, in this order. Inserting or moving a word shifts the index of those
// behind it: "copy" is at 0 and "inv" at 6.
constexpr const char* operatorWords[] = {"copy", "add", "sub", "mul", "div", "xps", "inv"};

// The handlers in these tables are members of the derived class FormMain, so the form they are
// called on must be a FormMain. A NullEvent row closes each table.
const WEventTableEntry evaluateTable[] = {
    {ClickEvent, WHandler(&FormMain::EvaluateClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
// The operand boxes react to drops only; none of their other events is connected to the form.
const WEventTableEntry firstOperandTable[] = {
    {DragDropEvent, WHandler(&FormMain::FirstOperandDrop), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry secondOperandTable[] = {
    {DragDropEvent, WHandler(&FormMain::SecondOperandDrop), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry quitTable[] = {
    {ClickEvent, WHandler(&FormMain::QuitClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
// The only table here with two handlers. The end of a label edit needs its own, because
// RenameMatrix starts the edit and returns before the user has typed the new name.
const WEventTableEntry listTable[] = {
    {ChangeEvent, WHandler(&FormMain::ListChange), nullptr, 0},
    {EndLabelEditEvent, WHandler(&FormMain::ListEndLabelEdit), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry newTable[] = {
    {ClickEvent, WHandler(&FormMain::NewClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry showFirstTable[] = {
    {ClickEvent, WHandler(&FormMain::ShowFirstClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry showSecondTable[] = {
    {ClickEvent, WHandler(&FormMain::ShowSecondClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry helpTable[] = {
    {ClickEvent, WHandler(&FormMain::HelpClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry deleteTable[] = {
    {ClickEvent, WHandler(&FormMain::DeleteClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry swapTable[] = {
    {ClickEvent, WHandler(&FormMain::SwapClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry renameTable[] = {
    {ClickEvent, WHandler(&FormMain::RenameClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry clearFirstTable[] = {
    {ClickEvent, WHandler(&FormMain::ClearFirstClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry clearSecondTable[] = {
    {ClickEvent, WHandler(&FormMain::ClearSecondClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};
const WEventTableEntry showSelectedTable[] = {
    {ClickEvent, WHandler(&FormMain::ShowSelectedClick), nullptr, 0},
    {NullEvent, nullptr, nullptr, 0},
};

} // namespace

// The form's own control-level table: the form handles no control event itself.
const WEventTableEntry __FormMain_Base::_FormMain_Table[] = {
    {NullEvent, nullptr, nullptr, 0},
};

// Each row fills one member pointer, and the loops tell the two kinds apart by whether subMenu is
// set. In a sub-menu row, place is the number given to GetPopup, so viewMenu is fetched with 2; in
// an item row it is the resource id given to FindItem, so itemDelete is looked up as 10026. Items
// are searched from popup_1 itself, not from the sub-menu above them, so the order of the rows
// carries no meaning. A new menu entry needs a row here to be found, connected and reset.
const __FormMain_Base::PopupRow __FormMain_Base::popupRows[] = {
    {&__FormMain_Base::newMenu, nullptr, 0, nullptr},
    {nullptr, &__FormMain_Base::itemZeroMatrix, 10001, WHandler(&FormMain::MenuZeroMatrixClick)},
    {nullptr, &__FormMain_Base::itemIdentityMatrix, 10002, WHandler(&FormMain::MenuIdentityMatrixClick)},
    {nullptr, &__FormMain_Base::itemRandomMatrix, 10003, WHandler(&FormMain::MenuRandomMatrixClick)},
    {&__FormMain_Base::viewMenu, nullptr, 2, nullptr},
    {nullptr, &__FormMain_Base::itemSmallIcons, 10006, WHandler(&FormMain::MenuSmallIconsClick)},
    {nullptr, &__FormMain_Base::itemLargeIcons, 10007, WHandler(&FormMain::MenuLargeIconsClick)},
    {nullptr, &__FormMain_Base::itemList, 10008, WHandler(&FormMain::MenuListClick)},
    {nullptr, &__FormMain_Base::itemReport, 10009, WHandler(&FormMain::MenuReportClick)},
    {&__FormMain_Base::selectMenu, nullptr, 4, nullptr},
    {nullptr, &__FormMain_Base::itemSelectAll, 10012, WHandler(&FormMain::MenuSelectAllClick)},
    {nullptr, &__FormMain_Base::itemSelectNone, 10013, WHandler(&FormMain::MenuSelectNoneClick)},
    {nullptr, &__FormMain_Base::itemSelectInvert, 10014, WHandler(&FormMain::MenuSelectInvertClick)},
    {&__FormMain_Base::operatorsMenu, nullptr, 6, nullptr},
    {nullptr, &__FormMain_Base::itemAddition, 10017, WHandler(&FormMain::MenuAdditionClick)},
    {nullptr, &__FormMain_Base::itemSubtract, 10018, WHandler(&FormMain::MenuSubtractClick)},
    {nullptr, &__FormMain_Base::itemMultiply, 10019, WHandler(&FormMain::MenuMultiplyClick)},
    {nullptr, &__FormMain_Base::itemDivide, 10020, WHandler(&FormMain::MenuDivideClick)},
    {nullptr, &__FormMain_Base::itemTranspose, 10021, WHandler(&FormMain::MenuTransposeClick)},
    {nullptr, &__FormMain_Base::itemInvert, 10022, WHandler(&FormMain::MenuInvertClick)},
    {nullptr, &__FormMain_Base::itemClear, 10024, WHandler(&FormMain::MenuClearClick)},
    {nullptr, &__FormMain_Base::itemRename, 10025, WHandler(&FormMain::MenuRenameClick)},
    {nullptr, &__FormMain_Base::itemDelete, 10026, WHandler(&FormMain::MenuDeleteClick)},
    {nullptr, &__FormMain_Base::itemProperties, 10028, WHandler(&FormMain::MenuPropertiesClick)},
};

__FormMain_Base::__FormMain_Base() : popup_1(nullptr), frame(*this, FormFrame::FormTable<__FormMain_Base>())
{
    // The initializer of popup_1 covers the menu alone. The pointers to its sub-menus and items
    // are nulled here and stay null until FindPopupMembers fills them.
    ClearPopupMembers();
    // creatorForm, viewerForm and helpWizard are listed without settings, at the places where the
    // ids skip 104, 107 and 110. The list view drags in the format "Mtx" and both operand boxes
    // accept that format, so the three strings must stay equal for a matrix to be dropped on a
    // slot.
    frame.SetMembers({
        {cb_eval,
         {.id = 102,
          .name = "cb_eval",
          .font = "14.MS Sans Serif.Bold",
          .resize = {50, 0, 0, 0},
          .state = false,
          .toolTip = "Equals. Performs calculation"}},
        {textb_A,
         {.id = 103,
          .name = "textb_A",
          .font = "12.MS Serif.Bold",
          .resize = {0, 0, 50, 0},
          .toolTip = "First operand Slot. Drag a Matrix Icon to set.",
          .dropFormat = "Mtx"}},
        {creatorForm},
        {textb_B,
         {.id = 105,
          .name = "textb_B",
          .font = "12.MS Serif.Bold",
          .resize = {50, 0, 50, 0},
          .toolTip = "Second operand Slot. Drag a Matrix Icon to set.",
          .dropFormat = "Mtx"}},
        {pictbttn_quit,
         {.id = 106,
          .name = "pictbttn_quit",
          .resize = {100, 0, 0, 0},
          .state = false,
          .isCancel = true,
          .toolTip = "Quit",
          .icon = 112,
          .autoSize = true}},
        {viewerForm},
        {lv_1,
         {.id = 108,
          .name = "lv_1",
          .resize = {0, 0, 100, 100},
          .toolTip = "Matrix Container. Drag Icons from here to the operand slots below",
          .dragFormat = "Mtx",
          .dropFormat = "Mtx"}},
        {pictbttn_new, {.id = 109, .name = "pictbttn_new", .state = false, .icon = 121, .autoSize = true}},
        {helpWizard},
        {combo_ops,
         {.id = 111,
          .name = "combo_ops",
          .resize = {25, 0, 25, 0},
          .items = operatorWords,
          .height = operatorBoxHeight}},
        {cb_show_A, {.id = 112, .name = "cb_show_A", .font = "6.Small Fonts", .resize = {50, 0, 0, 0}, .state = false}},
        {cb_show_B,
         {.id = 113, .name = "cb_show_B", .font = "6.Small Fonts", .resize = {100, 0, 0, 0}, .state = false}},
        {pictbttn_help,
         {.id = 114, .name = "pictbttn_help", .resize = {100, 0, 0, 0}, .state = false, .icon = 123, .autoSize = true}},
        {label_8, {.id = 115, .name = "label_8", .font = "10.MS Sans Serif.Bold", .resize = {50, 0, 0, 0}}},
        {label_9, {.id = 116, .name = "label_9"}},
        {pictbttn_del, {.id = 117, .name = "pictbttn_del", .state = false, .icon = 113, .autoSize = true}},
        {label_1, {.id = 118, .name = "label_1"}},
        {groupb_1, {.id = 119, .name = "groupb_1", .font = "8.MS Sans Serif.Bold", .resize = {0, 0, 50, 0}}},
        {groupb_2, {.id = 120, .name = "groupb_2", .font = "8.MS Sans Serif.Bold", .resize = {50, 0, 50, 0}}},
        {label_2, {.id = 121, .name = "label_2", .resize = {50, 0, 0, 0}}},
        {groupb_3, {.id = 122, .name = "groupb_3", .font = "8.MS Sans Serif.Bold", .resize = {0, 0, 50, 0}}},
        {label_3, {.id = 123, .name = "label_3", .resize = {0, 0, 25, 0}}},
        {groupb_4, {.id = 124, .name = "groupb_4", .font = "8.MS Sans Serif.Bold", .resize = {50, 0, 50, 0}}},
        {pictbttn_swap, {.id = 125, .name = "pictbttn_swap", .state = false, .icon = 124, .autoSize = true}},
        {label_4, {.id = 126, .name = "label_4", .font = "7.Small Fonts", .resize = {50, 0, 0, 0}}},
        {label_5, {.id = 127, .name = "label_5", .font = "7.Small Fonts", .resize = {100, 0, 0, 0}}},
        {checkbox_1, {.id = 128, .name = "checkbox_1", .resize = {50, 0, 50, 0}, .checked = false}},
        {label_6, {.id = 129, .name = "label_6"}},
        {label_7, {.id = 130, .name = "label_7"}},
        {pictbttn_ren, {.id = 131, .name = "pictbttn_ren", .state = false, .icon = 125, .autoSize = true}},
        {label_10, {.id = 132, .name = "label_10"}},
        {label_11, {.id = 133, .name = "label_11", .resize = {100, 0, 0, 0}}},
        {label_12, {.id = 134, .name = "label_12", .resize = {100, 0, 0, 0}}},
        {groupb_5, {.id = 135, .name = "groupb_5", .resize = {0, 0, 100, 100}}},
        {cb_clear_A,
         {.id = 136, .name = "cb_clear_A", .font = "6.Small Fonts", .resize = {50, 0, 0, 0}, .state = false}},
        {cb_1, {.id = 137, .name = "cb_1", .font = "6.Small Fonts", .resize = {100, 0, 0, 0}, .state = false}},
        {pictbttn_shw, {.id = 138, .name = "pictbttn_shw", .state = false, .icon = 100, .autoSize = true}},
        {label_13, {.id = 139, .name = "label_13"}},
    });
    // Controls left out here, such as combo_ops and checkbox_1, have no handler in the form, so
    // changing them runs none of its code. cb_1 is the second slot's counterpart of cb_clear_A.
    frame.SetBindings({
        {*this, _FormMain_Table},
        {cb_eval, evaluateTable},
        {textb_A, firstOperandTable},
        {textb_B, secondOperandTable},
        {pictbttn_quit, quitTable},
        {lv_1, listTable},
        {pictbttn_new, newTable},
        {cb_show_A, showFirstTable},
        {cb_show_B, showSecondTable},
        {pictbttn_help, helpTable},
        {pictbttn_del, deleteTable},
        {pictbttn_swap, swapTable},
        {pictbttn_ren, renameTable},
        {cb_clear_A, clearFirstTable},
        {cb_1, clearSecondTable},
        {pictbttn_shw, showSelectedTable},
    });
}

// Taking the window down needs frame and the menu pointers, which are destroyed only after this
// body. The qualified call bypasses virtual dispatch.
__FormMain_Base::~__FormMain_Base()
{
    WModelessDialog::Destroy();
}

// The window is modeless: the call does not wait for it to close, so the object has to outlive the
// window.
WBool __FormMain_Base::Open(WWindow* parent)
{
    return WModelessDialog::LoadWindow(parent, WResourceID("ID_FormMain"));
}

// Controls, status bar and menu are created first, then the settings are applied, and only then
// are the control events connected, so that applying the settings runs no handler of the form.
// ownSetUp comes after that, with the window still hidden but the handlers connected, so what it
// changes in the controls can reach them. Its result is kept across Show and returned.
WBool __FormMain_Base::FormCreate(WObject*, WEventData* event)
{
    Center();
    Initialize();
    frame.CreateMembers();
    CreateStatusBar();
    SetDesignMode(false);
    frame.SetIcon(mainWindowIcon);
    SetFont(WFont("8.MS Sans Serif"), true);
    SetName("FormMain");
    CreatePopupMenu();
    frame.BindControls();
    // The item can be null even though the menu was loaded, when its id is not found there.
    if (popup_1 && itemProperties)
        itemProperties->SetDefault(true);
    frame.ApplySettings();
    BindEvents(true);
    // Without a valid menu resource popup_1 is null here, and the list is simply left without a
    // popup.
    if (popup_1 && lv_1)
        lv_1->SetPopupMenu(popup_1);
    const WBool result = frame.SetUp(ownSetUp, event);
    Show(true);
    return result;
}

// When the allocation yields null, the window goes on without a status bar. The local pointer is
// not the member of the same name in FormMain, which a base class cannot see; the form learns of
// the bar through SetStatusBar.
void __FormMain_Base::CreateStatusBar()
{
    auto* statusBar = new (std::nothrow) WStatusBar;
    if (!statusBar)
        return;
    // The empty rectangle is enough, since a docked Windows status bar takes its place and width
    // from its parent.
    statusBar->Create(this, PixelRect(), WString(), statusBarStyle, 0, 0);
    SetStatusBar(statusBar);
}

// The popup with its accelerator table; a menu resource that is missing leaves no popup.
void __FormMain_Base::CreatePopupMenu()
{
    popup_1 = new (std::nothrow) WPopupMenu(WResourceID("ID_FormMain_popup_1"), nullptr, true, true);
    // A failed allocation and an invalid menu end in the same state, with popup_1 and all its
    // member pointers null. FindPopupMembers dereferences popup_1 unchecked, so it is called only
    // after this has been settled.
    if (popup_1 && !popup_1->IsValid())
        DeletePopupMenu();
    if (popup_1)
        FindPopupMembers();
}

// Each item's ClickEvent is connected as soon as the item is found.
void __FormMain_Base::FindPopupMembers()
{
    for (const PopupRow& row : popupRows) {
        if (row.subMenu) {
            this->*row.subMenu = popup_1->GetPopup(row.place);
            continue;
        }
        WMenuItem* item = popup_1->FindItem(WResourceID(row.place), true);
        // Stored even when null, so a later check of the member shows whether the menu has the
        // item. A missing item gets no handler, and the loop goes on to connect the others.
        this->*row.item = item;
        if (item)
            item->AddEventHandler(ClickEvent, this, row.handler);
    }
}

// The menu owns its sub-menus and items, which go with it.
void __FormMain_Base::DeletePopupMenu()
{
    // Deleting null does nothing, so this also serves a window that never had a menu. The members
    // are cleared afterwards because they would otherwise point into the deleted menu.
    delete popup_1;
    popup_1 = nullptr;
    ClearPopupMembers();
}

// Resets pointers only and deletes nothing, so it can run in the constructor before any menu
// exists. It walks the same rows as FindPopupMembers, so each pointer set there is reset here.
void __FormMain_Base::ClearPopupMembers()
{
    for (const PopupRow& row : popupRows)
        if (row.subMenu)
            this->*row.subMenu = nullptr;
        else
            this->*row.item = nullptr;
}

// Covers only the tables given to the frame. The menu items are connected one by one in
// FindPopupMembers and are not disconnected here; they go when the menu is deleted.
void __FormMain_Base::BindEvents(WBool connect)
{
    frame.BindEvents(connect);
}

WBool __FormMain_Base::FormClose(WObject*, WEventData*)
{
    return frame.Close();
}

WBool __FormMain_Base::FormDestroy(WObject*, WEventData*)
{
    // Control events are cut off before anything is taken apart, so the handlers in those tables
    // cannot run on a half-dismantled window. The popup is deleted while lv_1, which was given it,
    // still exists, and the controls themselves go last.
    BindEvents(false);
    Shutdown();
    DetachMenu();
    DeletePopupMenu();
    frame.DeleteMembers();
    return false;
}
