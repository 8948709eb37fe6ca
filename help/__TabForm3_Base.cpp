/*
 * Builds help page 3 by passing HelpPage one list of its labels and pictures with their
 * descriptions.
 */
#include "help/__TabForm3_Base.hpp"

__TabForm3_Base::__TabForm3_Base() : HelpPage("TabForm3")
{
    // Ids run from 101 to 111 in list order, so label_5 (108) sits between pictures. The bitmap
    // numbers follow no such order: pictb_1 to pictb_3 use 104, 103 and 106.
    SetControls({
        {label_1, {.id = 101, .name = "label_1"}},
        {label_2, {.id = 102, .name = "label_2", .font = "12.MS Sans Serif"}},
        {label_3, {.id = 103, .name = "label_3"}},
        {label_4, {.id = 104, .name = "label_4"}},
        {pictb_1, {.id = 105, .name = "pictb_1", .bitmap = 104}},
        {pictb_2, {.id = 106, .name = "pictb_2", .bitmap = 103}},
        {pictb_3, {.id = 107, .name = "pictb_3", .bitmap = 106}},
        {label_5, {.id = 108, .name = "label_5"}},
        {pictb_4, {.id = 109, .name = "pictb_4", .bitmap = 101}},
        {pictb_5, {.id = 110, .name = "pictb_5", .bitmap = 115}},
        {label_6, {.id = 111, .name = "label_6"}},
    });
}
