#pragma once

// How a control follows its form's client size: each factor is the percentage of the size change
// by which the control moves (x, y) or grows (width, height). 0 leaves that coordinate alone.
struct ResizeFactors {
    int xMove = 0;
    int yMove = 0;
    int widthGrow = 0;
    int heightGrow = 0;

    friend bool operator==(const ResizeFactors&, const ResizeFactors&) = default;
};
