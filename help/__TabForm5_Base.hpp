#pragma once

#include "help/HelpPage.hpp"

// Generated base of help page 5: its window comes from "ID_TabForm5"; it owns the page's
// labels and picture boxes, in the order of the template's controls.
class __TabForm5_Base : public HelpPage {
public:
    __TabForm5_Base();

    WLabel* label_1;
    WPictureBox* pictb_1;
    WLabel* label_2;
    WLabel* label_4;
    WLabel* label_5;
};
