#pragma once

#include <string>

// The folder of the program's data files, such as help_img/Prop1.BMP. It is the first of these
// that holds help_img/: the executable's own folder (a build tree's program, whose build copies
// the files beside it), the installed data folder at its place relative to the executable
// (../share/zelkora from bin/, so a prefix moved as a whole still finds its data), else the
// source tree's resources/ folder.
class DataFolder {
public:
    static std::string Path();
    // The path of a file given relative to the data folder ("help_img/Prop1.BMP").
    static std::string FilePath(const std::string& relative);
    // Points the program at another folder; an empty path goes back to the usual search.
    static void SetPath(const std::string& folder);
    // The search above for an executable in the given folder.
    static std::string Search(const std::string& executableFolder);
};
