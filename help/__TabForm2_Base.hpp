#pragma once

#include "help/HelpPageFrame.hpp"

// Generated base of help page 2: its window comes from "ID_TabForm2"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm2_Base : public WModelessDialog {
public:
    using Frame = HelpPageFrame<WLabel, WLabel, WLabel, WLabel, WPictureBox, WPictureBox, WPictureBox, WLabel>;

    __TabForm2_Base();
    ~__TabForm2_Base() override;

    // Creates the page's window as a child of the parent; true when the window exists.
    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    WLabel* label_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WPictureBox* pictb_2 = nullptr;
    WPictureBox* pictb_3 = nullptr;
    WLabel* label_5 = nullptr;

    virtual void SetTabOrder();

private:
    Frame::Members Controls() { return {label_1, label_2, label_3, label_4, pictb_1, pictb_2, pictb_3, label_5}; }
};
