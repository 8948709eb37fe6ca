// Draws the program's button and list icons, each at 32 and 16 pixels, in the manner of a
// desktop icon theme: soft vertical gradients, a darker one-pixel edge, a light inner rim.
// Usage: program_icons <folder>; writes the .ico files that resources/zelkora.rc names.

#include "IcoFile.hpp"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// The palette of the Tango icon guidelines.
const Colour skyLight = Colour::Hex(0x729fcf), sky = Colour::Hex(0x3465a4), skyDark = Colour::Hex(0x204a87);
const Colour butterLight = Colour::Hex(0xfce94f), butter = Colour::Hex(0xedd400), butterDark = Colour::Hex(0xc4a000);
const Colour greenLight = Colour::Hex(0x8ae234), green = Colour::Hex(0x73d216), greenDark = Colour::Hex(0x4e9a06);
const Colour orangeLight = Colour::Hex(0xfcaf3e), orange = Colour::Hex(0xf57900), orangeDark = Colour::Hex(0xce5c00);
const Colour redLight = Colour::Hex(0xef2929), redDark = Colour::Hex(0xa40000);
const Colour chocolateLight = Colour::Hex(0xe9b96e), chocolateDark = Colour::Hex(0x8f5902);
const Colour aluminium1 = Colour::Hex(0xeeeeec), aluminium2 = Colour::Hex(0xd3d7cf), aluminium3 = Colour::Hex(0xbabdb6),
             aluminium4 = Colour::Hex(0x888a85), aluminium5 = Colour::Hex(0x555753), aluminium6 = Colour::Hex(0x2e3436);
const Colour white = Colour::Hex(0xffffff);

// The top colour holds above y0 and the bottom colour below y1, because Paint::At clamps. Only y
// matters, so figures side by side shade alike.
Paint Vertical(Colour top, Colour bottom, double y0, double y1)
{
    return Paint(top, bottom, y0, y1);
}

// The light rim just inside a figure's edge that gives it a raised look.
void Rim(IconCanvas& canvas, const Shape& shape, double opacity = 0.45)
{
    // Shrinking by one pixel first puts the band on the second pixel in from the edge, next to the
    // line FillOutlined draws. Call it after FillOutlined, whose fill would otherwise cover it.
    canvas.Outline(shape.Inset(1), 1, Colour::Hex(0xffffff, opacity));
}

// A point along a slanted axis: t along the unit direction (ux, uy), s across it.
Point Along(Point origin, double ux, double uy, double t, double s)
{
    // The direction across is (-uy, ux), the axis turned a quarter. The axis must have length 1
    // for t and s to be in pixels.
    return Point{origin.x + t * ux - s * uy, origin.y + t * uy + s * ux};
}

// Square brackets round a three-by-three grid of entries, the diagonal picked out.
void Matrix(IconCanvas& canvas)
{
    // The small form has its own coordinates instead of a scaled copy, so that its thin strokes
    // fall on whole pixels.
    const bool small = canvas.Small();
    const Shape left = small ? Shape::Box(1, 2, 2, 14).Or(Shape::Box(1, 2, 4, 3)).Or(Shape::Box(1, 13, 4, 14))
                             : Shape::Box(2, 3, 5, 29).Or(Shape::Box(2, 3, 8, 6)).Or(Shape::Box(2, 26, 8, 29));
    const Shape right = small ? Shape::Box(14, 2, 15, 14).Or(Shape::Box(12, 2, 15, 3)).Or(Shape::Box(12, 13, 15, 14))
                              : Shape::Box(27, 3, 30, 29).Or(Shape::Box(24, 3, 30, 6)).Or(Shape::Box(24, 26, 30, 29));
    const Paint bracket = small ? Paint(skyDark) : Vertical(sky, skyDark, 3, 29);
    canvas.Fill(left.Or(right), bracket);
    const double first = small ? 4 : 7, step = small ? 3 : 6.5, cell = small ? 2 : 5.5;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Rounding keeps the cells on whole pixels in spite of the fractional step: the large
            // ones start at 7, 13 and 20 and are 6 wide, the small ones start at 4, 7 and 10 and
            // are 2 wide.
            const double x = std::floor(first + column * step), y = std::floor(first + row * step);
            const bool diagonal = row == column;
            const Shape entry = Shape::Box(x, y, x + std::ceil(cell), y + std::ceil(cell), small ? 0 : 1);
            if (small) {
                canvas.Fill(entry, diagonal ? orange : sky);
            } else {
                // The gradient starts afresh at the top of each cell and runs over its 6 pixels,
                // so the three rows look alike.
                canvas.FillOutlined(entry,
                                    Vertical(diagonal ? orangeLight : skyLight, diagonal ? orange : sky, y, y + 6),
                                    diagonal ? orangeDark : skyDark);
            }
        }
}

// A green disc with a white plus, cut free of what lies under it.
void AddBadge(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    // The small disc is centred on the middle of pixel 11, which lets the plus be one pixel thick
    // and still symmetrical: its bars cover pixel 11 and reach from 9 to 14. The disc spans 7 to
    // 16, up to the canvas edge.
    const Point centre = small ? Point{11.5, 11.5} : Point{24, 24};
    const double radius = small ? 4.5 : 7.5;
    // Clears one pixel more than the disc covers, leaving a transparent ring between the badge and
    // the picture beneath. This has to come before the disc is painted, or it would wipe the disc
    // out as well.
    canvas.Erase(Shape::Circle(centre, radius + 1));
    const Shape disc = Shape::Circle(centre, radius);
    canvas.FillOutlined(disc, Vertical(greenLight, greenDark, centre.y - radius, centre.y + radius), greenDark);
    if (!small)
        Rim(canvas, disc, 0.35);
    const Shape plus = small ? Shape::Box(11, 9, 12, 14).Or(Shape::Box(9, 11, 14, 12))
                             : Shape::Box(22.5, 19, 25.5, 29, 0.5).Or(Shape::Box(19, 22.5, 29, 25.5, 0.5));
    canvas.Fill(plus, white);
}

void NewMatrix(IconCanvas& canvas)
{
    // The matrix goes first, since AddBadge cuts its place out of what is already on the canvas.
    Matrix(canvas);
    AddBadge(canvas);
}

// A blue disc with a light rim: the ground of the information and help signs.
void BlueDisc(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    // Both discs leave one pixel free all round, from 1 to 15 and from 1 to 31, and the gradient
    // below runs between the same limits.
    const Shape disc = small ? Shape::Circle({8, 8}, 7) : Shape::Circle({16, 16}, 15);
    canvas.FillOutlined(disc, Vertical(skyLight, skyDark, 1, small ? 15 : 31), skyDark);
    Rim(canvas, disc, small ? 0.3 : 0.45);
}

void Information(IconCanvas& canvas)
{
    BlueDisc(canvas);
    // The small letter is set pixel by pixel, 4 columns from x 6, which centres it on the disc at
    // 8. The large one joins a dot, a stem from 14 to 18, a serif on the left at the top and a
    // foot from 12 to 20.
    const Shape letter =
        canvas.Small() ? Shape::Pixels(6, 3, {".XX.", ".XX.", "....", "XXX.", ".XX.", ".XX.", ".XX.", ".XX.", "XXXX"})
                       : Shape::Circle({16, 8.5}, 2.5)
                             .Or(Shape::Box(14, 13, 18, 25))
                             .Or(Shape::Box(12, 13, 18, 15))
                             .Or(Shape::Box(12, 23, 20, 25));
    canvas.Fill(letter, white);
}

void Help(IconCanvas& canvas)
{
    BlueDisc(canvas);
    if (canvas.Small()) {
        // The small sign is 6 pixels wide from x 5, so it too is centred on 8, and it needs none
        // of the geometry below.
        canvas.Fill(
            Shape::Pixels(5, 3,
                          {".XXXX.", "XX..XX", "....XX", "...XX.", "..XX..", "..XX..", "......", "..XX..", "..XX.."}),
            white);
        return;
    }
    const Point centre{16, 12};
    // The ring covers radii 3 to 7. Keeping what lies above the centre or to the right of it drops
    // the lower left quarter, so the hook starts at the left, goes over the top and ends below the
    // centre at x 16, from y 15 to 19.
    const Shape hook = Shape::Ring(centre, 5, 4).And(Shape::Box(0, 0, 32, 12).Or(Shape::Box(16, 0, 32, 32)));
    // The stem starts at y 16, within the lower end of the hook, so the two run together. It ends
    // at 21, two pixels above the dot.
    const Shape stem = Shape::Box(14, 16, 18, 21);
    const Shape dot = Shape::Box(14, 23, 18, 27, 1);
    canvas.Fill(hook.Or(stem).Or(dot), white);
}

// A yellow exit sign: a door frame and an arrow leaving it.
void Quit(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    const Shape sign = small ? Shape::Box(0, 1, 16, 15, 2) : Shape::Box(1, 3, 31, 29, 3);
    canvas.FillOutlined(sign, Vertical(butterLight, butter, small ? 1 : 3, small ? 15 : 29), butterDark);
    Rim(canvas, sign, 0.6);
    const Shape door = small ? Shape::Box(3, 4, 9, 12) : Shape::Box(6, 8, 16, 25);
    // Outline draws its band inwards, so the large door from 6 to 16 keeps an opening from 8 to
    // 14. The same inset gives the area that is tinted next.
    canvas.Outline(door, small ? 1 : 2, aluminium6);
    canvas.Fill(door.Inset(small ? 1 : 2), Colour::Hex(0x2e3436, 0.25));
    // The shaft starts inside the doorway and crosses the right side of the frame, with the head
    // wholly outside it.
    const Shape arrow = small ? Shape::Box(6, 7, 10, 9).Or(Shape::Polygon({{10, 4}, {14, 8}, {10, 12}}))
                              : Shape::Box(11, 14, 21, 18).Or(Shape::Polygon({{20, 9}, {28, 16}, {20, 23}}));
    // The arrow grown by one pixel, less the door's opening, is cleared and then painted in the
    // sign's two yellows. This breaks the dark frame where the arrow passes through, so that the
    // two dark figures stay apart. The arrow has to follow, since this patch covers its place
    // outside the opening.
    canvas.Erase(arrow.Inset(-1).Without(door.Inset(small ? 1 : 2)));
    canvas.Fill(arrow.Inset(-1).Without(door.Inset(small ? 1 : 2)), Vertical(butterLight, butter, 0, small ? 16 : 32));
    canvas.Fill(arrow, aluminium6);
}

// A metal waste bin with its lid and handle.
void Delete(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    const Shape body = small ? Shape::Polygon({{3, 5}, {13, 5}, {12, 15}, {4, 15}})
                             : Shape::Polygon({{7, 10}, {25, 10}, {23, 30}, {9, 30}});
    // The gradient does not match the body's own limits: the large body runs from 10 to 30 but the
    // blend from 7 to 25, so it starts a sixth of the way along and the lowest five pixels have
    // the plain darker grey.
    canvas.FillOutlined(body, Paint(aluminium1, aluminium3, small ? 3 : 7, small ? 13 : 25), aluminium5);
    const double grooveTop = small ? 7 : 13, grooveBottom = small ? 13 : 27;
    // The grooves lie 4 pixels apart in the large icon: 2 of groove, 1 of light along its right
    // side and 1 free. The small icon has two grooves of one pixel, at 6 and 9, either side of the
    // middle.
    for (double x : small ? std::vector<double>{6, 9} : std::vector<double>{11, 15, 19}) {
        const double width = small ? 1 : 2;
        canvas.Fill(Shape::Box(x, grooveTop, x + width, grooveBottom, small ? 0 : 1), aluminium4);
        if (!small)
            canvas.Fill(Shape::Box(x + width, grooveTop, x + width + 1, grooveBottom), Colour::Hex(0xffffff, 0.7));
    }
    const Shape lid = small ? Shape::Box(2, 3, 14, 6) : Shape::Box(4, 6, 28, 10, 1);
    // Growing the large handle by 0.75 centres its 1.5-pixel band on the edge of the box.
    const Shape handle = small ? Shape::Pixels(6, 1, {"XXXX", "X..X"}) : Shape::Box(12, 2, 20, 7, 1).Inset(-0.75);
    // A Pixels figure knows just the distances -1 and 1, so the small handle needs a width of 2:
    // the marked pixels then get 1 - 0. With a width of 1 they would get 1 - 0.5 and come out half
    // transparent.
    canvas.Outline(handle, small ? 2 : 1.5, aluminium5);
    // The lid comes after the handle to hide its lower end, which in the large icon reaches below
    // the lid's top at y 6.
    canvas.FillOutlined(lid, Vertical(aluminium1, aluminium3, small ? 3 : 6, small ? 6 : 10), aluminium5);
}

// A sheet of paper with a folded corner, a matrix written on it and a spark of something new.
void NewSheet(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    const Shape sheet = small ? Shape::Polygon({{3, 1}, {10, 1}, {14, 5}, {14, 15}, {3, 15}})
                              : Shape::Polygon({{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}});
    canvas.FillOutlined(sheet, Vertical(white, aluminium1, 1, small ? 15 : 30), aluminium4);
    // The fold is the triangle on the inner side of the cut corner. It shares the slanted edge
    // with the sheet and must be painted after it to show.
    const Shape fold =
        small ? Shape::Polygon({{10, 1}, {10, 5}, {14, 5}}) : Shape::Polygon({{20, 2}, {20, 9}, {27, 9}});
    canvas.FillOutlined(fold, Vertical(aluminium1, aluminium3, 2, 9), aluminium4);
    if (small) {
        // Seven by seven pixels from (5, 7): the outer columns stand for the brackets and two
        // columns of three dots for the entries.
        canvas.Fill(Shape::Pixels(5, 7, {"X.....X", "X.X.X.X", "X.....X", "X.X.X.X", "X.....X", "X.X.X.X", "X.....X"}),
                    sky);
    } else {
        const Shape brackets = Shape::Box(10, 13, 12, 27)
                                   .Or(Shape::Box(10, 13, 14, 15))
                                   .Or(Shape::Box(10, 25, 14, 27))
                                   .Or(Shape::Box(21, 13, 23, 27))
                                   .Or(Shape::Box(19, 13, 23, 15))
                                   .Or(Shape::Box(19, 25, 23, 27));
        canvas.Fill(brackets, skyDark);
        // The entries are 1.5 pixels square. Their columns start at 13.5, 16 and 18.5 and their
        // rows at 16, 19.5 and 23, which keeps them between the brackets' stems at 12 and 21.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                canvas.Fill(Shape::Box(13.5 + 2.5 * column, 16 + 3.5 * row, 15 + 2.5 * column, 17.5 + 3.5 * row),
                            row == column ? orangeDark : sky);
    }
    // The centre is as far from both canvas edges as the points are long, so the spark just
    // touches the top and left edges and overlaps the sheet's corner.
    const Point centre = small ? Point{3.5, 3.5} : Point{7, 7};
    const double outer = small ? 3.5 : 7, inner = small ? 1 : 2;
    // The step in x and in y to a point at distance inner on a diagonal: 2 * 0.707 = 1.41 in the
    // large icon. Alternating these corners with the long ones makes a star of four points.
    const double diagonal = inner * std::sqrt(0.5);
    const Shape spark = Shape::Polygon({{centre.x, centre.y - outer},
                                        {centre.x + diagonal, centre.y - diagonal},
                                        {centre.x + outer, centre.y},
                                        {centre.x + diagonal, centre.y + diagonal},
                                        {centre.x, centre.y + outer},
                                        {centre.x - diagonal, centre.y + diagonal},
                                        {centre.x - outer, centre.y},
                                        {centre.x - diagonal, centre.y - diagonal}});
    // The glow has a radius of 3.85 in the large icon, wider than the star's waist of 2, so it
    // shows between the points. It goes first, to lie beneath the spark.
    canvas.Fill(Shape::Circle(centre, outer * 0.55), Colour::Hex(0xfce94f, 0.8));
    canvas.FillOutlined(spark, butterLight, butterDark);
}

// Two arrows passing each other: the first operand goes right, the second left.
void Swap(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    // The shaft reaches one pixel into the head so that no gap opens between them. The heads of
    // the two arrows share some rows, 14 to 18 in the large icon, but not columns: this one lies
    // from 17 to 27, the other from 5 to 15.
    const Shape rightward = small ? Shape::Box(1, 3, 9, 6).Or(Shape::Polygon({{8, 0}, {13, 4.5}, {8, 9}}))
                                  : Shape::Box(3, 7, 18, 13).Or(Shape::Polygon({{17, 2}, {27, 10}, {17, 18}}));
    const Shape leftward = small ? Shape::Box(7, 10, 15, 13).Or(Shape::Polygon({{8, 7}, {3, 11.5}, {8, 16}}))
                                 : Shape::Box(14, 19, 29, 25).Or(Shape::Polygon({{15, 14}, {5, 22}, {15, 30}}));
    // The gradient spans the height of the head, 2 to 18 in the large icon. The narrower shaft,
    // from 7 to 13, therefore shows just the middle of it, from about 0.31 to 0.69.
    canvas.FillOutlined(rightward, Vertical(skyLight, sky, small ? 0 : 2, small ? 9 : 18), skyDark);
    if (!small)
        Rim(canvas, rightward, 0.35);
    canvas.FillOutlined(leftward, Vertical(greenLight, green, small ? 7 : 14, small ? 16 : 30), greenDark);
    if (!small)
        Rim(canvas, leftward, 0.35);
}

// A text field whose selected name is being written over by a pencil.
void Rename(IconCanvas& canvas)
{
    const bool small = canvas.Small();
    const Shape field = small ? Shape::Box(0, 2, 16, 11) : Shape::Box(1, 7, 31, 23, 1);
    canvas.FillOutlined(field, Vertical(white, aluminium1, 7, 23), aluminium4);
    const Shape selection = small ? Shape::Box(2, 4, 9, 9) : Shape::Box(4, 10, 19, 20);
    canvas.Fill(selection, sky);
    if (small) {
        // At this size the name is reduced to one white bar, with the text cursor as a dark line
        // to the right of the selection.
        canvas.Fill(Shape::Box(3, 6, 8, 7), white);
        canvas.Fill(Shape::Box(10, 3, 11, 10), aluminium6);
    } else {
        // The letters take 10 by 6 pixels from (6, 12), inside the selection that runs from (4,
        // 10) to (19, 20).
        canvas.Fill(
            Shape::Pixels(6, 12, {".XX..X....", "...X.X....", ".XXX.XXX..", "X..X.X..X.", "X..X.X..X.", ".XXX.XXX.."}),
            white);
        canvas.Fill(Shape::Box(21, 9, 22, 21), aluminium6);
    }
    // The pencil lies along the rising diagonal, its point at the lower left.
    const double u = std::sqrt(0.5);
    const Point tip = small ? Point{5.5, 15.5} : Point{12, 29};
    // Half the pencil's width, then lengths along it from the tip. The large pencil measures 5 +
    // 13 + 2 * 2 + 0.5 = 22.5 pixels in all, which on the diagonal ends near (27.9, 13.1), still
    // on the canvas.
    const double half = small ? 2 : 2.5, point = small ? 3 : 5, body = small ? 7 : 13, band = small ? 1.25 : 2;
    // y grows downwards, so the axis (u, -u) points up and to the right, and a positive s lies to
    // the lower right of it. In the large icon at(5, 2.5) is about (17.3, 27.2).
    const auto at = [&](double t, double s) { return Along(tip, u, -u, t, s); };
    const Shape wood = Shape::Polygon({at(0, 0), at(point, half), at(point, -half)});
    // Scaling length and half width by the same 0.4 keeps the sides of the lead on the sides of
    // the wood.
    const Shape lead = Shape::Polygon({at(0, 0), at(point * 0.4, half * 0.4), at(point * 0.4, -half * 0.4)});
    const Shape shaft =
        Shape::Polygon({at(point, half), at(point + body, half), at(point + body, -half), at(point, -half)});
    const Shape ferrule = Shape::Polygon({at(point + body, half), at(point + body + band, half),
                                          at(point + body + band, -half), at(point + body, -half)});
    const Shape eraser = Shape::Polygon({at(point + body + band, half), at(point + body + 2 * band + 0.5, half),
                                         at(point + body + 2 * band + 0.5, -half), at(point + body + band, -half)});
    // Clears the pencil's place and one pixel round it, so that it stands apart from the field.
    // This must come before the parts are painted. The lead needs no mention, as it lies within
    // the wood.
    canvas.Erase(wood.Or(shaft).Or(ferrule).Or(eraser).Inset(-1));
    canvas.FillOutlined(wood, chocolateLight, chocolateDark);
    canvas.Fill(lead, aluminium6);
    canvas.FillOutlined(shaft, Paint(butterLight, orange, at(point, -half).y, at(point, half).y), orangeDark);
    canvas.FillOutlined(ferrule, aluminium2, aluminium5);
    canvas.FillOutlined(eraser, redLight, redDark);
}

// Pairs a file name with the function that paints its picture. The function is called once per
// size and has to suit its drawing to the canvas it is given.
struct IconFile {
    const char* name;
    std::function<void(IconCanvas&)> draw;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const IconFile files[] = {
        {"matrix.ico", Matrix}, {"matrix_new.ico", NewMatrix}, {"info.ico", Information}, {"quit.ico", Quit},
        {"delete.ico", Delete}, {"new.ico", NewSheet},         {"help.ico", Help},        {"swap.ico", Swap},
        {"rename.ico", Rename},
    };
    for (const IconFile& file : files) {
        std::vector<IconCanvas> images;
        // Each size is painted anew on its own transparent canvas. The order here is the order of
        // the images in the file, the large one first.
        for (int size : {32, 16}) {
            images.emplace_back(size);
            file.draw(images.back());
        }
        const std::string path = std::string(argv[1]) + "/" + file.name;
        // The folder must exist already, as opening a file does not create it. The first failure
        // ends the run with 1, and files written before it stay; wrong usage returns 2.
        if (!WriteIcoFile(path, images)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
