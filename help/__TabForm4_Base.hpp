#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 4: its window comes from "ID_TabForm4"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm4_Base : public HelpPage {
public:
    __TabForm4_Base();

    WLabel* label_1;
    WPictureBox* pictb_1;
    WLabel* label_2;
    WPictureBox* pictb_2;
    WLabel* label_3;
    WPictureBox* pictb_3;
    WLabel* label_4;
    WLabel* label_5;
    WPictureBox* pictb_4;
};
