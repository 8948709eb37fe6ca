/*
 * Builds help page 1 by handing HelpPage one list that pairs each control member with its
 * description.
 */
#include "help/__TabForm1_Base.hpp"

__TabForm1_Base::__TabForm1_Base() : HelpPage("TabForm1")
{
    // Ids follow list order, not member names: pictb_2 is 103, pictb_1 is 106.
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "14.MS Sans Serif"}},
        {label_2, {.id = 102, .name = "label_2", .font = "12.MS Sans Serif"}},
        {pictb_2, {.id = 103, .name = "pictb_2", .icon = 103}},
        {label_3, {.id = 104, .name = "label_3"}},
        {label_4, {.id = 105, .name = "label_4"}},
        {pictb_1, {.id = 106, .name = "pictb_1", .bitmap = 114}},
    });
}
