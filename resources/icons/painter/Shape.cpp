/*
 * Makes plane figures out of functions that give a point's signed distance. The basic figures
 * capture their measurements, and the combining methods wrap copies of their operands in a new
 * function, so a result does not depend on how long its operands live. Nothing is worked out until
 * Distance is called, which then runs through the whole chain of nested figures.
 */
#include "Shape.hpp"

#include <algorithm>
#include <cmath>

namespace {

// sqrt is exact in IEEE arithmetic, so the images come out the same on every machine.
double Length(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

Shape Shape::Box(double x0, double y0, double x1, double y1, double radius)
{
    const Point centre{(x0 + x1) / 2, (y0 + y1) / 2};
    const double halfWidth = (x1 - x0) / 2 - radius;
    const double halfHeight = (y1 - y0) / 2 - radius;
    // Taking absolute values folds the four quarters into one. For a box from (0, 0) to (4, 2),
    // the point (5, 1) has dx 1 and dy -1, giving 1; the centre has -2 and -1, giving -1. Rounding
    // shrinks the box by the radius and grows it back, so the radius may be at most half the
    // shorter side.
    return Shape([=](Point p) {
        const double dx = std::abs(p.x - centre.x) - halfWidth;
        const double dy = std::abs(p.y - centre.y) - halfHeight;
        const double outside = Length(std::max(dx, 0.0), std::max(dy, 0.0));
        return outside + std::min(std::max(dx, dy), 0.0) - radius;
    });
}

Shape Shape::Circle(Point centre, double radius)
{
    return Shape([=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; });
}

Shape Shape::Ring(Point centre, double radius, double thickness)
{
    return Shape([=](Point p) { return std::abs(Length(p.x - centre.x, p.y - centre.y) - radius) - thickness / 2; });
}

Shape Shape::Polygon(std::vector<Point> corners)
{
    return Shape([corners = std::move(corners)](Point p) {
        double nearest = INFINITY;
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[j];
            const Point b = corners[i];
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double wx = p.x - a.x, wy = p.y - a.y;
            // The nearest point of the edge, kept between its ends. Neighbouring corners must
            // differ, or this divides by zero.
            const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            nearest = std::min(nearest, Length(wx - ex * t, wy - ey * t));
            // Counts the edges crossed on the way right from the point; an odd number means
            // inside. A level edge fails the first test, so ey is not zero in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey)
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    });
}

Shape Shape::Pixels(int x0, int y0, std::vector<std::string> rows)
{
    return Shape([=, rows = std::move(rows)](Point p) {
        const int row = static_cast<int>(std::floor(p.y)) - y0;
        const int column = static_cast<int>(std::floor(p.x)) - x0;
        const bool set = row >= 0 && row < static_cast<int>(rows.size()) && column >= 0 &&
                         column < static_cast<int>(rows[row].size()) && rows[row][column] != '.';
        // Not a true distance, but far enough from the edge either way for full or no coverage.
        return set ? -1.0 : 1.0;
    });
}

Shape Shape::Or(const Shape& other) const
{
    // Where the figures overlap, this is the depth in whichever holds the point deeper, not the
    // depth in the joined figure.
    return Shape([a = *this, b = other](Point p) { return std::min(a.Distance(p), b.Distance(p)); });
}

Shape Shape::And(const Shape& other) const
{
    return Shape([a = *this, b = other](Point p) { return std::max(a.Distance(p), b.Distance(p)); });
}

Shape Shape::Without(const Shape& other) const
{
    return Shape([a = *this, b = other](Point p) { return std::max(a.Distance(p), -b.Distance(p)); });
}

Shape Shape::Inset(double width) const
{
    // A negative width grows the figure instead.
    return Shape([a = *this, width](Point p) { return a.Distance(p) + width; });
}
