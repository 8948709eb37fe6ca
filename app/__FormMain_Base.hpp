#pragma once

#include "help/HelpWizard.hpp"
#include "platform/ui/controls/WCheckBox.hpp"
#include "platform/ui/controls/WComboBox.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WGroupBox.hpp"
#include "platform/ui/controls/WLabel.hpp"
#include "platform/ui/controls/WListView.hpp"
#include "platform/ui/controls/WOleContainer.hpp"
#include "platform/ui/controls/WPictureButton.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WModelessDialog.hpp"
#include "platform/ui/menus/WPopupMenu.hpp"

class FormInfo;
class FormVal;

// The main window's generated frame: the window from "ID_FormMain", its popup menu with the
// items it reaches into, its controls in template order, their settings and the connection of
// their handler tables.
class __FormMain_Base : public WModelessDialog, public WOleContainer {
public:
    __FormMain_Base();
    ~__FormMain_Base() override;

    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

protected:
    WPopupMenu* popup_1;
    WMenu* newMenu;
    WMenuItem* itemZeroMatrix;
    WMenuItem* itemIdentityMatrix;
    WMenuItem* itemRandomMatrix;
    WMenu* viewMenu;
    WMenuItem* itemSmallIcons;
    WMenuItem* itemLargeIcons;
    WMenuItem* itemList;
    WMenuItem* itemReport;
    WMenu* selectMenu;
    WMenuItem* itemSelectAll;
    WMenuItem* itemSelectNone;
    WMenuItem* itemSelectInvert;
    WMenu* operatorsMenu;
    WMenuItem* itemAddition;
    WMenuItem* itemSubtract;
    WMenuItem* itemMultiply;
    WMenuItem* itemDivide;
    WMenuItem* itemTranspose;
    WMenuItem* itemInvert;
    WMenuItem* itemClear;
    WMenuItem* itemRename;
    WMenuItem* itemDelete;
    WMenuItem* itemProperties;
    WCommandButton* cb_eval;
    WTextBox* textb_A;
    FormInfo* creatorForm;
    WTextBox* textb_B;
    WPictureButton* pictbttn_quit;
    FormVal* viewerForm;
    WListView* lv_1;
    WPictureButton* pictbttn_new;
    HelpWizard* helpWizard;
    WComboBox* combo_ops;
    WCommandButton* cb_show_A;
    WCommandButton* cb_show_B;
    WPictureButton* pictbttn_help;
    WLabel* label_8;
    WLabel* label_9;
    WPictureButton* pictbttn_del;
    WLabel* label_1;
    WGroupBox* groupb_1;
    WGroupBox* groupb_2;
    WLabel* label_2;
    WGroupBox* groupb_3;
    WLabel* label_3;
    WGroupBox* groupb_4;
    WPictureButton* pictbttn_swap;
    WLabel* label_4;
    WLabel* label_5;
    WCheckBox* checkbox_1;
    WLabel* label_6;
    WLabel* label_7;
    WPictureButton* pictbttn_ren;
    WLabel* label_10;
    WLabel* label_11;
    WLabel* label_12;
    WGroupBox* groupb_5;
    WCommandButton* cb_clear_A;
    WCommandButton* cb_1;
    WPictureButton* pictbttn_shw;
    WLabel* label_13;

private:
    static const WEventTableEntry _FormMain_Table[];
    // The own class's set-up routine, run just before the window is shown; the own class
    // defines it.
    static const WEventHandler ownSetUp;

    // One row of the popup's members: a sub-menu at its position, or an item with its command
    // id and the handler of its ClickEvent.
    struct PopupRow {
        WMenu* __FormMain_Base::*subMenu;
        WMenuItem* __FormMain_Base::*item;
        WInt place;
        WEventHandler handler;
    };
    static const PopupRow popupRows[];

    void CreateStatusBar();
    void CreatePopupMenu();
    void FindPopupMembers();
    void DeletePopupMenu();
    void ClearPopupMembers();

    FormFrame frame;
};
