/*
 * Builds help page 4 from one list in which pictures and labels mostly alternate.
 */
#include "help/__TabForm4_Base.hpp"

__TabForm4_Base::__TabForm4_Base() : HelpPage("TabForm4")
{
    // A number can appear in both roles: 109 is the bitmap of pictb_1 and also the control id of
    // pictb_4.
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "12.MS Sans Serif"}},
        {pictb_1, {.id = 102, .name = "pictb_1", .bitmap = 109}},
        {label_2, {.id = 103, .name = "label_2"}},
        {pictb_2, {.id = 104, .name = "pictb_2", .bitmap = 102}},
        {label_3, {.id = 105, .name = "label_3"}},
        {pictb_3, {.id = 106, .name = "pictb_3", .bitmap = 108}},
        {label_4, {.id = 107, .name = "label_4"}},
        {label_5, {.id = 108, .name = "label_5"}},
        {pictb_4, {.id = 109, .name = "pictb_4", .bitmap = 117}},
    });
}
