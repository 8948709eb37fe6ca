#include "help/__TabForm6_Base.hpp"

namespace {

// Read from the data folder each time the page is built; a missing file leaves the box empty.
constexpr const char* pictureFile = "help_img/Prop1.BMP";

} // namespace

__TabForm6_Base::__TabForm6_Base() : HelpPage("TabForm6")
{
    SetControls({
        {label_1, {.id = 101, .name = "label_1", .font = "12.MS Sans Serif"}},
        {pictb_1, {.id = 102, .name = "pictb_1", .dataFile = pictureFile}},
        {label_4, {.id = 103, .name = "label_4"}},
        {pictb_2, {.id = 104, .name = "pictb_2", .bitmap = 112}},
        {pictb_3, {.id = 105, .name = "pictb_3", .bitmap = 111}},
        {label_3, {.id = 106, .name = "label_3"}},
    });
}
