#pragma once

#include <string>

// An ICON or BITMAP line: the resource name and the image file it names, relative to the script,
// with '/' as separator.
struct ImageResource {
    std::string name;
    std::string file;
};
