#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 1: its window comes from "ID_TabForm1"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm1_Base : public HelpPage {
public:
    __TabForm1_Base();

    WLabel* label_1;
    WLabel* label_2;
    WPictureBox* pictb_2;
    WLabel* label_3;
    WLabel* label_4;
    WPictureBox* pictb_1;
};
