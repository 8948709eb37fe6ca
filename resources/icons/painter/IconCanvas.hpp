#pragma once

#include "Shape.hpp"

#include <cstdint>
#include <vector>

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // From 0xRRGGBB, with an opacity from 0 to 1.
    static Colour Hex(std::uint32_t rgb, double alpha = 1);
};

// How a figure is filled: one colour, or a linear blend from one point's colour to another's.
struct Paint {
    Colour from;
    Colour to;
    Point start;
    Point end;

    Paint(Colour solid) : from(solid), to(solid) {}
    Paint(Colour top, Colour bottom, double y0, double y1) : from(top), to(bottom), start{0, y0}, end{0, y1} {}

    Colour At(Point p) const;
};

// A square image of straight (not premultiplied) RGBA pixels that figures are painted onto.
class IconCanvas {
public:
    explicit IconCanvas(int size);

    int Size() const { return _size; }
    bool Small() const { return _size <= 16; }

    void Fill(const Shape& shape, const Paint& paint);
    // A band of the given width just inside the figure's edge.
    void Outline(const Shape& shape, double width, const Paint& paint);
    // The figure filled, then its edge drawn one pixel wide.
    void FillOutlined(const Shape& shape, const Paint& fill, const Paint& edge);
    // Makes the figure's pixels transparent again.
    void Erase(const Shape& shape);

    // Rows from the top, each pixel as B, G, R, A bytes.
    std::vector<std::uint8_t> Bgra() const;

private:
    void Cover(const Shape& shape, double inset, const Paint& paint);

    int _size;
    std::vector<Colour> _pixels;
};
