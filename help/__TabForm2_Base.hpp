#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 2: its window comes from "ID_TabForm2"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm2_Base : public HelpPage {
public:
    __TabForm2_Base();

    WLabel* label_1;
    WLabel* label_2;
    WLabel* label_3;
    WLabel* label_4;
    WPictureBox* pictb_1;
    WPictureBox* pictb_2;
    WPictureBox* pictb_3;
    WLabel* label_5;
};
