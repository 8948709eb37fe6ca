/*
 * Paints figures onto a grid of floating-point pixels and turns the result into bytes. Fill and
 * Outline both go through Cover, which samples a figure's signed distance at each pixel centre,
 * makes a coverage of it and blends the paint over what is already there, so later calls lie on
 * top of earlier ones. Erase lowers alpha by the same coverage. Rounding to bytes waits until
 * Bgra.
 */
#include "IconCanvas.hpp"

#include <algorithm>
#include <cmath>

namespace {

double Coverage(double distance)
{
    // A centre half a pixel inside gives 1, one on the edge 0.5, one half a pixel outside 0, so an
    // edge on whole coordinates leaves no partly covered pixels beside it.
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

std::uint8_t Byte(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// Source over destination, straight alpha, the source weighted by its coverage.
Colour Over(Colour source, double coverage, Colour destination)
{
    const double a = source.a * coverage;
    const double out = a + destination.a * (1 - a);
    // Nothing visible on either side would make mix divide by zero.
    if (out <= 0)
        return Colour{0, 0, 0, 0};
    const auto mix = [&](double s, double d) { return (s * a + d * destination.a * (1 - a)) / out; };
    return Colour{mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b), out};
}

} // namespace

Colour Colour::Hex(std::uint32_t rgb, double alpha)
{
    return Colour{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour Paint::At(Point p) const
{
    const double dx = end.x - start.x, dy = end.y - start.y;
    const double length = dx * dx + dy * dy;
    // Projects the point onto the line from start to end; length is the squared length. From y 3
    // to y 29, a point at y 16 gives 13 * 26 / 676 = 0.5. A solid paint has start equal to end, so
    // t stays 0 and the colour is from.
    const double t = length > 0 ? std::clamp(((p.x - start.x) * dx + (p.y - start.y) * dy) / length, 0.0, 1.0) : 0;
    const auto blend = [t](double a, double b) { return a + (b - a) * t; };
    return Colour{blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

IconCanvas::IconCanvas(int size) : _size(size), _pixels(static_cast<std::size_t>(size * size), Colour{0, 0, 0, 0}) {}

void IconCanvas::Cover(const Shape& shape, double inset, const Paint& paint)
{
    for (int y = 0; y < _size; ++y)
        for (int x = 0; x < _size; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            const double distance = shape.Distance(centre);
            // An outline is the figure's coverage less that of the figure shrunk by the width. At
            // width 1, a centre 0.5 inside gives 1 - 0 and one 1.5 inside gives 1 - 1.
            const double coverage = Coverage(distance) - (inset > 0 ? Coverage(distance + inset) : 0);
            if (coverage > 0) {
                Colour& pixel = _pixels[static_cast<std::size_t>(y * _size + x)];
                pixel = Over(paint.At(centre), coverage, pixel);
            }
        }
}

void IconCanvas::Fill(const Shape& shape, const Paint& paint)
{
    Cover(shape, 0, paint);
}

void IconCanvas::Outline(const Shape& shape, double width, const Paint& paint)
{
    Cover(shape, width, paint);
}

void IconCanvas::FillOutlined(const Shape& shape, const Paint& fill, const Paint& edge)
{
    // The fill stays half a pixel back so that its colour does not show through the soft outer
    // pixels of the edge.
    Fill(shape.Inset(0.5), fill);
    Outline(shape, 1, edge);
}

void IconCanvas::Erase(const Shape& shape)
{
    for (int y = 0; y < _size; ++y)
        for (int x = 0; x < _size; ++x) {
            Colour& pixel = _pixels[static_cast<std::size_t>(y * _size + x)];
            // The colour values stay, but at zero alpha Over gives them no weight.
            pixel.a *= 1 - Coverage(shape.Distance(Point{x + 0.5, y + 0.5}));
        }
}

std::vector<std::uint8_t> IconCanvas::Bgra() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(_pixels.size() * 4);
    for (const Colour& pixel : _pixels) {
        // Tested after rounding, so that a zero alpha byte comes with zero colour bytes.
        const bool clear = Byte(pixel.a) == 0;
        bytes.push_back(clear ? 0 : Byte(pixel.b));
        bytes.push_back(clear ? 0 : Byte(pixel.g));
        bytes.push_back(clear ? 0 : Byte(pixel.r));
        bytes.push_back(Byte(pixel.a));
    }
    return bytes;
}
