#pragma once

#include "app/F1Book.hpp"
#include "platform/ui/controls/WCommandButton.hpp"
#include "platform/ui/controls/WLabel.hpp"
#include "platform/ui/controls/WOleContainer.hpp"
#include "platform/ui/controls/WTextBox.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WDialog.hpp"
#include "platform/ui/menus/WMenu.hpp"
#include "platform/ui/menus/WMenuItem.hpp"

// The generated frame of the matrix viewer/editor: the window from "ID_FormVal", its Format
// menu bar, the spreadsheet from its stored state and the bottom row of controls.
class __FormVal_Base : public WDialog, public WOleContainer {
public:
    __FormVal_Base();
    ~__FormVal_Base() override;

    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    virtual void SetTabOrder();

protected:
    WMenu* menu_1;
    // Owned by the menu.
    WMenu* formatMenu = nullptr;
    WMenuItem* itemGeneral = nullptr;
    WMenuItem* itemFixed2 = nullptr;
    WMenuItem* itemScientific = nullptr;
    WMenuItem* itemFixed4 = nullptr;
    F1Book* F1Book_1;
    WCommandButton* cb_OK;
    WCommandButton* cb_Cancel;
    WTextBox* textb_1;
    WLabel* label_1;
    WLabel* label_2;
    WTextBox* textb_2;

private:
    // The own class's set-up routine, run just before the window is shown; the own class
    // defines it.
    static const WEventHandler ownSetUp;

    void CreateMenu();
    void ConnectMenuItem(WMenuItem*& item, WInt commandId, WEventHandler handler);
    void ForgetMenuItems();
    void SetUpSheet();

    FormFrame frame;
};
