#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 7: its window comes from "ID_TabForm7"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm7_Base : public HelpPage {
public:
    __TabForm7_Base();

    WLabel* label_1;
    WLabel* label_7;
    WPictureBox* pictb_3;
    WPictureBox* pictb_1;
    WLabel* label_2;
    WLabel* label_3;
    WLabel* label_4;
    WLabel* label_5;
    WLabel* label_6;
    WLabel* label_8;
    WLabel* label_9;
    WLabel* label_10;
};
