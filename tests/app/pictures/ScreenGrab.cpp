/*
 * Reads the screen straight from the X server. Each call opens a connection and closes it on
 * return, so calls share no state. Failures show as an empty picture or rectangle, which callers
 * have to check.
 */
#include "ScreenGrab.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

// The byte of a colour channel, from a pixel and the visual's mask of that channel.
std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // Without this the search for the lowest set bit below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    // Scales the channel to the full byte: mask 0xF800 gives shift 11 and maximum 31, so a value
    // of 31 becomes 255.
    const unsigned long maximum = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / maximum);
}

} // namespace

SixteenColourBitmap::Rgb ScreenGrab::Take(const wxRect& area)
{
    SixteenColourBitmap::Rgb picture;
    const Connection display(XOpenDisplay(nullptr));
    if (!display || area.IsEmpty())
        return picture;
    XImage* image =
        XGetImage(display.get(), DefaultRootWindow(display.get()), area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.width = area.width;
    picture.height = area.height;
    picture.pixels.reserve(static_cast<std::size_t>(area.width) * area.height * 3);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels.push_back(Channel(pixel, image->red_mask));
            picture.pixels.push_back(Channel(pixel, image->green_mask));
            picture.pixels.push_back(Channel(pixel, image->blue_mask));
        }
    // The image is separate from the connection and has to be freed by hand.
    XDestroyImage(image);
    return picture;
}

wxRect ScreenGrab::TopmostPopup()
{
    const Connection display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count))
        return {};
    wxRect found;
    // Children come bottom first in the stacking order.
    for (unsigned i = count; i-- > 0 && found.IsEmpty();) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display.get(), children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.override_redirect)
            found = wxRect(attributes.x, attributes.y, attributes.width, attributes.height);
    }
    if (children)
        XFree(children);
    return found;
}
