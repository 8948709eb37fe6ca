#pragma once

#include "help/HelpPageFrame.hpp"

// Generated base of help page 5: its window comes from "ID_TabForm5"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm5_Base : public WModelessDialog {
public:
    using Frame = HelpPageFrame<WLabel, WPictureBox, WLabel, WLabel, WLabel>;

    __TabForm5_Base();
    ~__TabForm5_Base() override;

    // Creates the page's window as a child of the parent; true when the window exists.
    WBool Open(WWindow* parent);

    WBool FormCreate(WObject* source, WEventData* event);
    void BindEvents(WBool connect);
    WBool FormClose(WObject* source, WEventData* event);
    WBool FormDestroy(WObject* source, WEventData* event);

    WLabel* label_1 = nullptr;
    WPictureBox* pictb_1 = nullptr;
    WLabel* label_2 = nullptr;
    WLabel* label_4 = nullptr;
    WLabel* label_5 = nullptr;

    virtual void SetTabOrder();

private:
    Frame::Members Controls() { return {label_1, pictb_1, label_2, label_4, label_5}; }
};
