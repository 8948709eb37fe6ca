#pragma once

#include <string>

// The folder of the program's data files, such as help_img/Prop1.BMP: the executable's own
// folder when the files are installed beside it, else the source tree's resources/ folder, so
// that a program run from its build tree finds them too.
class DataFolder {
public:
    static std::string Path();
    // The path of a file given relative to the data folder ("help_img/Prop1.BMP").
    static std::string FilePath(const std::string& relative);
    // Points the program at another folder; an empty path goes back to the usual search.
    static void SetPath(const std::string& folder);
};
