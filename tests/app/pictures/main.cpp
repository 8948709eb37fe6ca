/*
 * Starts the toolkit, retakes the pictures and returns 0 on success, 1 on failure or 2 for wrong
 * arguments.
 */
#include "HelpPictureTaker.hpp"

#include "platform/ui/toolkit/WToolkit.hpp"

#include <iostream>

// Arguments: the resource folder whose help pictures are retaken.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zelkora_help_pictures RESOURCE-FOLDER\n";
        return 2;
    }
    if (!WToolkit::Start()) {
        std::cerr << "help pictures: no display\n";
        return 1;
    }
    bool taken = false;
    {
        // The block destroys the taker, and its window, before the toolkit stops.
        HelpPictureTaker taker(argv[1]);
        taken = taker.TakeAll();
    }
    WToolkit::Stop();
    return taken ? 0 : 1;
}
