/*
 * Builds help page 2 by pairing its labels and pictures with their descriptions in one list.
 */
#include "help/__TabForm2_Base.hpp"

__TabForm2_Base::__TabForm2_Base() : HelpPage("TabForm2")
{
    // Control ids and bitmap numbers are separate: pictb_1 is control 105 showing bitmap 107,
    // while control 107 is pictb_3.
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "12.MS Sans Serif"}},
        {label_2, {.id = 102, .name = "label_2"}},
        {label_3, {.id = 103, .name = "label_3"}},
        {label_4, {.id = 104, .name = "label_4"}},
        {pictb_1, {.id = 105, .name = "pictb_1", .bitmap = 107}},
        {pictb_2, {.id = 106, .name = "pictb_2", .bitmap = 105}},
        {pictb_3, {.id = 107, .name = "pictb_3", .bitmap = 100}},
        {label_5, {.id = 108, .name = "label_5"}},
    });
}
