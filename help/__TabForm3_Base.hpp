#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 3: its window comes from "ID_TabForm3"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm3_Base : public HelpPage {
public:
    __TabForm3_Base();

    WLabel* label_1;
    WLabel* label_2;
    WLabel* label_3;
    WLabel* label_4;
    WPictureBox* pictb_1;
    WPictureBox* pictb_2;
    WPictureBox* pictb_3;
    WLabel* label_5;
    WPictureBox* pictb_4;
    WPictureBox* pictb_5;
    WLabel* label_6;
};
