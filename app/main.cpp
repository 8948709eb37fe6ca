/*
 * Starts the program through WinMain, handing it the arguments joined into one command line.
 */
#include "app/WinMain.hpp"
#include "platform/core/resources/EmbeddedResources.hpp"

#include <string>

namespace {

// The system's default show state.
constexpr WInt showDefault = 10;

// Leaves out argv[0]; "prog a b" gives "a b", no arguments an empty string.
std::string CommandTail(int argc, char** argv)
{
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            tail += ' ';
        tail += argv[i];
    }
    return tail;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string tail = CommandTail(argc, argv);
    return WinMain(&EmbeddedResources::Program(), nullptr, tail.c_str(), showDefault);
}
