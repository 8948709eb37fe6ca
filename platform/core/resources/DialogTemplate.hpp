#pragma once

#include "platform/core/resources/DialogControl.hpp"
#include "platform/core/resources/DialogRect.hpp"

#include <cstdint>
#include <string>
#include <vector>

// A DIALOGEX template: the window's own settings and its controls in script order.
struct DialogTemplate {
    std::string name;
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    DialogRect rect;
    std::string caption;
    std::string fontFace;
    int fontPoints = 0;
    int fontWeight = 0;
    bool fontItalic = false;
    std::string menu; // the name of the template's menu bar, empty for none
    std::vector<DialogControl> controls;

    const DialogControl* FindControl(int id) const;
};
