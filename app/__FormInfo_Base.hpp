#pragma once

#include "app/FormInfoFDXStruct.hpp"
#include "platform/ui/forms/FormFrame.hpp"
#include "platform/ui/forms/WDialog.hpp"

class WCommandButton;
class WLabel;
class WTextBox;
class WGroupBox;
class WUpDown;
class WPictureBox;
class WOptionButton;
class WCheckBox;

// The matrix creator's generated frame: a modal dialog made from "ID_FormInfo" on an exchange
// record; its controls are created anew at every opening and deleted when the window goes.
class __FormInfo_Base : public WDialog {
public:
    __FormInfo_Base();
    ~__FormInfo_Base() override;

    static void SetFDXDefaults(FormInfoFDXStruct* record);

    // Runs the dialog on the record (the dialog's own record, reset, when it is null); true
    // when it could run. GetResult then tells OK (1) from Cancel (0).
    WBool Open(WWindow* parent, FormInfoFDXStruct* record);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    virtual void SetTabOrder();

protected:
    FormInfoFDXStruct embeddedRecord;
    FormInfoFDXStruct* activeRecord;

    WCommandButton* cb_OK;
    WCommandButton* cb_Cancel;
    WLabel* label_1;
    WTextBox* textb_1;
    WGroupBox* groupb_1;
    WLabel* label_2;
    WLabel* label_3;
    WTextBox* textb_2;
    WLabel* label_4;
    WTextBox* textb_3;
    WUpDown* updown_1;
    WUpDown* updown_2;
    WPictureBox* pictb_1;
    WGroupBox* groupb_2;
    WOptionButton* optb_1;
    WOptionButton* optb_2;
    WOptionButton* optb_3;
    WTextBox* textb_4;
    WCheckBox* checkbox_1;
    WLabel* label_5;
    WTextBox* textb_5;

private:
    // The own class's set-up routine, run just before the window is shown; the own class
    // defines it.
    static const WEventHandler ownSetUp;

    void LinkData();
    void LinkSpinners();

    FormFrame frame;
};
