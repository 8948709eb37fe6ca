/*
 * Builds help page 5 from one list of four labels and a picture.
 */
#include "help/__TabForm5_Base.hpp"

__TabForm5_Base::__TabForm5_Base() : HelpPage("TabForm5")
{
    // There is no label_3, yet the ids stay consecutive: label_2 is 103, label_4 is 104.
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "12.MS Sans Serif"}},
        {pictb_1, {.id = 102, .name = "pictb_1", .bitmap = 113}},
        {label_2, {.id = 103, .name = "label_2"}},
        {label_4, {.id = 104, .name = "label_4"}},
        {label_5, {.id = 105, .name = "label_5"}},
    });
}
