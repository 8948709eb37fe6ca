#pragma once

#include <string>
#include <vector>

// An RCDATA resource: either a file named by the script or the bytes written in it.
struct RcDataResource {
    std::string name;
    std::string file; // empty when the bytes stand in the script
    std::vector<unsigned char> bytes;
};
