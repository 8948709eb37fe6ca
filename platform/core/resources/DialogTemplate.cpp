/*
 * Finds a control by id with a linear scan: the first in script order wins, null means none.
 */
#include "platform/core/resources/DialogTemplate.hpp"

#include <algorithm>

const DialogControl* DialogTemplate::FindControl(int id) const
{
    const auto found =
        std::find_if(controls.begin(), controls.end(), [id](const DialogControl& control) { return control.id == id; });
    return found == controls.end() ? nullptr : &*found;
}
