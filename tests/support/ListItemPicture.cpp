/*
 * Measures how a list control's items really look on the screen, by reading their pixels back and
 * sorting them by colour into icon, text and selection highlight. Of examines one item,
 * OfEveryItemOnceDrawn repeats that for the whole list until the picture settles, and InkOf gives
 * the size that an icon's recognizable part should have. Both sides pick the icon's colours with
 * OwnColoursOf, which makes their sizes comparable. The sorting works only as far as the icon's
 * colours differ from those of the list.
 */
#include "ListItemPicture.hpp"

#include "GuiTest.hpp"

#include <gtk/gtk.h>
#include <wx/colour.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

Rgb RgbOf(const wxColour& colour)
{
    return {double(colour.Red()), double(colour.Green()), double(colour.Blue())};
}

double Distance(const Rgb& p, const Rgb& q)
{
    return std::hypot(p.r - q.r, p.g - q.g, p.b - q.b);
}

// How far a colour lies from the blends of two colours, and where along them (0 at the first).
struct Blend {
    double distance;
    double share;
};

// Projects the colour onto the line between the two others and measures how far it lies from that
// point. From (0,0,0) to (100,0,0), the colour (50,30,0) gives along 5000 and length 10000, hence
// share 0.5 and distance 30.
Blend BlendOf(const Rgb& p, const Rgb& from, const Rgb& to)
{
    const Rgb d{to.r - from.r, to.g - from.g, to.b - from.b};
    const double length = d.r * d.r + d.g * d.g + d.b * d.b;
    const double along = (p.r - from.r) * d.r + (p.g - from.g) * d.g + (p.b - from.b) * d.b;
    // Two equal end colours would mean a division by zero, so the share is 0 then. Clamping keeps
    // the nearest point between the ends.
    const double share = length == 0 ? 0 : std::clamp(along / length, 0.0, 1.0);
    return {Distance(p, {from.r + share * d.r, from.g + share * d.g, from.b + share * d.b}), share};
}

// The colour distance, with channels from 0 to 255, below which two colours count as the same;
// exactly 30 is already too far.
constexpr double near = 30;

// The colours of a list: behind and of the text, plain and selected.
struct ListColours {
    explicit ListColours(const wxListCtrl* list)
        : background(RgbOf(list->GetBackgroundColour())), foreground(RgbOf(list->GetForegroundColour())),
          selection(RgbOf(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT))),
          selectedText(RgbOf(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)))
    {
    }

    // Text is drawn antialiased, so its pixels are blends of its colour with what lies behind it.
    static bool IsText(const Rgb& p, const Rgb& behind, const Rgb& ink)
    {
        // Very faint edge pixels are left out. For black on white, a grey of 200 has a share of
        // about 0.22 and is no text, while 180 has about 0.29 and is.
        const Blend blend = BlendOf(p, behind, ink);
        return blend.distance < near && blend.share > 0.25;
    }

    // True for colours that the background, the highlight or text on either could produce, which
    // therefore cannot identify an icon.
    bool IsPlainOrText(const Rgb& p) const
    {
        return Distance(p, background) < near || Distance(p, selection) < near ||
               BlendOf(p, background, foreground).distance < near ||
               BlendOf(p, selection, selectedText).distance < near;
    }

    Rgb background, foreground, selection, selectedText;
};

// The icon's opaque colours that nothing else of a list shows.
std::vector<Rgb> OwnColoursOf(const wxImage& icon, const ListColours& colours)
{
    std::vector<Rgb> own;
    for (int y = 0; y < icon.GetHeight(); ++y)
        for (int x = 0; x < icon.GetWidth(); ++x) {
            // Translucent pixels appear on the screen mixed with what lies behind them, so their
            // stored colour would not be found there.
            if (icon.HasAlpha() && icon.GetAlpha(x, y) < 255)
                continue;
            const Rgb p{double(icon.GetRed(x, y)), double(icon.GetGreen(x, y)), double(icon.GetBlue(x, y))};
            // Channels are whole numbers, so a distance below 1 means the same colour; each colour
            // is kept once.
            if (!colours.IsPlainOrText(p) &&
                std::none_of(own.begin(), own.end(), [&p](const Rgb& q) { return Distance(p, q) < 1; }))
                own.push_back(p);
        }
    return own;
}

bool IsOneOf(const Rgb& p, const std::vector<Rgb>& colours)
{
    // Allows small deviations in drawing: 4 off in each channel is a distance of about 6.9 and
    // matches, 5 off is about 8.7 and does not.
    return std::any_of(colours.begin(), colours.end(), [&p](const Rgb& q) { return Distance(p, q) < 8; });
}

void Add(wxRect& bounds, const wxRect& pixel)
{
    // The first pixel replaces the empty rectangle and later ones widen it: pixels (4,2) and (7,5)
    // give a 4 by 4 rectangle at (4,2).
    bounds = bounds.IsEmpty() ? pixel : bounds.Union(pixel);
}

} // namespace

wxSize ListItemPicture::InkOf(const wxListCtrl* list, const wxImage& icon)
{
    // Takes only the colours by which Of recognizes the icon, so the result can be smaller than
    // the image, and is empty if there are no such colours.
    const std::vector<Rgb> own = OwnColoursOf(icon, ListColours(list));
    wxRect ink;
    for (int y = 0; y < icon.GetHeight(); ++y)
        for (int x = 0; x < icon.GetWidth(); ++x)
            if (IsOneOf({double(icon.GetRed(x, y)), double(icon.GetGreen(x, y)), double(icon.GetBlue(x, y))}, own) &&
                (!icon.HasAlpha() || icon.GetAlpha(x, y) == 255))
                Add(ink, wxRect(x, y, 1, 1));
    return ink.GetSize();
}

ListItemPicture ListItemPicture::Of(const wxListCtrl* list, long item, const wxImage& icon)
{
    ListItemPicture picture;
    wxRect rect;
    // An item without a rectangle, or one scrolled out of view, gives a picture with nothing
    // filled in but its defaults.
    if (!list->GetItemRect(item, rect))
        return picture;
    // Clipped to the visible client area, as pixels outside it belong to something else.
    rect.Intersect(wxRect(list->GetClientSize()));
    if (rect.IsEmpty())
        return picture;
    picture.bounds = wxRect(list->ClientToScreen(rect.GetPosition()), rect.GetSize());
    // Reads from the root window, so the pixels are those on the screen, including any window that
    // covers the list. That is why the bounds are in screen coordinates, like the rectangles found
    // below.
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), picture.bounds.x, picture.bounds.y,
                                                   rect.width, rect.height);
    if (!pixels)
        return picture;

    const ListColours colours(list);
    const std::vector<Rgb> iconColours = OwnColoursOf(icon, colours);
    // Rows may be padded, so the step to the next row has to come from the stride and not from
    // width times channels.
    const int stride = gdk_pixbuf_get_rowstride(pixels);
    const int channels = gdk_pixbuf_get_n_channels(pixels);
    const guchar* data = gdk_pixbuf_read_pixels(pixels);
    const auto forEachPixel = [&](const std::function<void(const Rgb&, const wxRect&)>& look) {
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x) {
                const guchar* at = data + y * stride + x * channels;
                look({double(at[0]), double(at[1]), double(at[2])},
                     wxRect(picture.bounds.x + x, picture.bounds.y + y, 1, 1));
            }
    };
    // Within the highlight the label is drawn in the selected text's colour.
    wxRect highlight;
    // A pass of its own, because the next one must know the whole highlight before it can tell
    // which text colour to expect at a pixel.
    forEachPixel([&](const Rgb& p, const wxRect& pixel) {
        if (Distance(p, colours.selection) < near)
            Add(highlight, pixel);
    });
    forEachPixel([&](const Rgb& p, const wxRect& pixel) {
        const bool highlighted = highlight.Contains(pixel.GetPosition());
        const Rgb& behind = highlighted ? colours.selection : colours.background;
        // The icon is tested first, so that a pixel counts for the icon or the text but never for
        // both.
        if (IsOneOf(p, iconColours))
            Add(picture.icon, pixel);
        else if (Distance(p, behind) >= near &&
                 ListColours::IsText(p, behind, highlighted ? colours.selectedText : colours.foreground))
            Add(picture.text, pixel);
    });
    int highlighted = 0;
    forEachPixel([&](const Rgb& p, const wxRect& pixel) {
        if (picture.text.Contains(pixel.GetPosition()) && Distance(p, colours.selection) < near)
            ++highlighted;
    });
    // The share of the text's rectangle that shows the selection colour: 300 such pixels in a 40
    // by 10 rectangle give 0.75. Without text the area would be 0, so the default stays.
    if (!picture.text.IsEmpty())
        picture.textHighlight = double(highlighted) / (picture.text.width * picture.text.height);
    // Released only here, since the pixel data read in all three passes belongs to the buffer.
    g_object_unref(pixels);
    return picture;
}

std::vector<ListItemPicture> ListItemPicture::OfEveryItemOnceDrawn(const wxListCtrl* list, const wxImage& icon)
{
    std::vector<ListItemPicture> pictures;
    std::vector<ListItemPicture> last;
    // Two rounds in a row must give equal pictures, with 100 milliseconds of dispatching before
    // each. A list with items thus needs at least two rounds, as the first is compared with an
    // empty vector. If the time runs out, the latest pictures are returned all the same.
    GuiTest::WaitUntil([&] {
        GuiTest::PumpFor(100);
        last = std::exchange(pictures, {});
        for (long item = 0; item < list->GetItemCount(); ++item)
            pictures.push_back(Of(list, item, icon));
        return pictures == last;
    });
    return pictures;
}
