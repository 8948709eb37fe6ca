#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 6: its window comes from "ID_TabForm6"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm6_Base : public HelpPage {
public:
    __TabForm6_Base();

    WLabel* label_1;
    WPictureBox* pictb_1;
    WLabel* label_4;
    WPictureBox* pictb_2;
    WPictureBox* pictb_3;
    WLabel* label_3;
};
