#pragma once

// A rectangle in dialog units: position and size.
struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};
