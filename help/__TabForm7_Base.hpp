#pragma once

#include "help/HelpPageFrame.hpp"

// Generated base of help page 7: its window comes from "ID_TabForm7"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm7_Base : public WModelessDialog {
public:
    using Frame = HelpPageFrame<WLabel, WLabel, WPictureBox, WPictureBox, WLabel, WLabel, WLabel, WLabel, WLabel, WLabel, WLabel, WLabel>;

    __TabForm7_Base();
    ~__TabForm7_Base() override;

    // Creates the page's window as a child of the parent; true when the window exists.
    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    WLabel* label_1 = nullptr;
    WLabel* label_7 = nullptr;
    WPictureBox* pictb_3 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_3 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_5 = nullptr;
    WLabel* label_6 = nullptr;
    WLabel* label_8 = nullptr;
    WLabel* label_9 = nullptr;
    WLabel* label_10 = nullptr;

    virtual void SetTabOrder();

private:
    Frame::Members Controls() { return {label_1, label_7, pictb_3, pictb_1, label_2, label_3, label_4, label_5, label_6, label_8, label_9, label_10}; }
};
