#pragma once

#include "platform/core/sheet/SheetBlock.hpp"

#include <vector>

// What the sheet's automation needs of the window that shows the cells.
class SheetView {
public:
    virtual ~SheetView() = default;

    // The cells the user has selected; the current cell when nothing else is.
    virtual std::vector<SheetBlock> SelectedBlocks() const = 0;
    virtual void CountsChanged() = 0;
    // Cells changed where there were no changes waiting to be shown; the automation gathers
    // further ones until the view takes them (SheetAutomation::TakeChanges).
    virtual void ChangesPending() = 0;
};
