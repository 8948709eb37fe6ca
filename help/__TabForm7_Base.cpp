/*
 * Builds help page 7 from one list of ten labels and two pictures, the labels differing in font
 * and colour.
 */
#include "help/__TabForm7_Base.hpp"

__TabForm7_Base::__TabForm7_Base() : HelpPage("TabForm7")
{
    // Ids follow list order, so label_7 comes second as 102. Font texts read size, face, then an
    // optional attribute, as in label_5's 8-point bold.
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "12.MS Sans Serif"}},
        {label_7, {.id = 102, .name = "label_7"}},
        {pictb_3, {.id = 103, .name = "pictb_3", .bitmap = 110}},
        {pictb_1, {.id = 104, .name = "pictb_1", .bitmap = 116}},
        {label_2, {.id = 105, .name = "label_2"}},
        {label_3, {.id = 106, .name = "label_3"}},
        {label_4, {.id = 107, .name = "label_4", .font = "8.MS Sans Serif.Italic"}},
        {label_5, {.id = 108, .name = "label_5", .font = "8.MS Sans Serif.Bold", .color = WColor::Blue}},
        {label_6, {.id = 109, .name = "label_6"}},
        {label_8, {.id = 110, .name = "label_8"}},
        {label_9, {.id = 111, .name = "label_9"}},
        {label_10, {.id = 112, .name = "label_10"}},
    });
}
