#pragma once

#include "platform/core/layout/PixelRect.hpp"
#include "platform/core/layout/ResizeFactors.hpp"

#include <cstdint>

// One control's resize proportions with the remainders they carry between resizes. For a change
// dx of the client width, the x position moves by t / 100 with t = xMove * dx + remainder
// (truncated toward zero), and t's remainder of 100 is kept for the next change; likewise y,
// width and height. A width or height that would fall below 0 is held at 0 and the shortfall
// (times 100) goes into its remainder, so growing back first makes it up. Repeated small changes
// thus add up exactly, and any sequence of changes that sums to zero restores the rectangle.
class ResizeRule {
public:
    ResizeRule() = default;
    explicit ResizeRule(ResizeFactors factors) : _factors(factors) {}

    const ResizeFactors& GetFactors() const { return _factors; }
    bool IsActive() const { return !(_factors == ResizeFactors{}); }

    // The control's rectangle after its form's client area changed by dx, dy pixels.
    PixelRect Apply(const PixelRect& rect, int dx, int dy);

private:
    struct Remainders {
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::int64_t width = 0;
        std::int64_t height = 0;
    };

    static int Move(int position, int factor, int change, std::int64_t& remainder);
    static int Grow(int size, int factor, int change, std::int64_t& remainder);
    static std::int64_t Step(int factor, int change, std::int64_t& remainder);

    ResizeFactors _factors;
    Remainders _remainders;
};
