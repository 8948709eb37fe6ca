#pragma once

#include <functional>
#include <string>
#include <vector>

struct Point {
    double x = 0;
    double y = 0;
};

// A plane figure given by its signed distance: negative inside, positive outside, in pixels.
// Edges on whole pixel coordinates come out sharp; the painter turns the distance at each pixel
// centre into coverage.
class Shape {
public:
    explicit Shape(std::function<double(Point)> distance) : _distance(std::move(distance)) {}

    double Distance(Point p) const { return _distance(p); }

    // A box from (x0, y0) to (x1, y1) with corners rounded by radius.
    static Shape Box(double x0, double y0, double x1, double y1, double radius = 0);
    static Shape Circle(Point centre, double radius);
    // A band of the given thickness along the circle of the given radius.
    static Shape Ring(Point centre, double radius, double thickness);
    // A closed polygon, its corners in order (either direction).
    static Shape Polygon(std::vector<Point> corners);
    // The pixels marked with a character other than '.', rows from the top left at (x0, y0).
    static Shape Pixels(int x0, int y0, std::vector<std::string> rows);

    Shape Or(const Shape& other) const;
    Shape And(const Shape& other) const;
    Shape Without(const Shape& other) const;
    // The figure shrunk by the given width all round.
    Shape Inset(double width) const;

private:
    std::function<double(Point)> _distance;
};
