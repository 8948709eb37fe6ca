// Succeeds when the shown window whose title is argv[1] shows the middle of the picture in the
// 16-colour .BMP file argv[2], pixel for pixel (a picture box shows a picture larger than its
// room cut to its middle). Waits up to 10 s for the window and for the picture in it.
#include "XWindowSearch.hpp"

#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Pixels as 0xRRGGBB, top row first.
struct Picture {
    // Both sizes belong to the pixel list, which holds width * height entries row by row.
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    // Does no range check. With a width of 32, the pixel (3, 2) is entry 2 * 32 + 3 = 67.
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads four bytes, lowest first: 28 00 00 00 in hex gives 40. The last byte is widened to
// unsigned before the shift, so that its top bit does not land in the sign of an int. The caller
// makes sure that at + 3 lies within the bytes.
std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// An uncompressed 4-bit .BMP, rows from the bottom up, as the help pictures are kept.
std::optional<Picture> ReadSixteenColourBitmap(const char* path)
{
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened gives an empty list, which the size check below turns away.
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    constexpr std::size_t fileHeader = 14;
    // 54 bytes must be there before any header field is read; the fields used below end at byte
    // 33.
    if (file.size() < fileHeader + 40 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::size_t infoHeader = Get32(file, fileHeader);
    const int width = static_cast<int>(Get32(file, fileHeader + 4));
    const int height = static_cast<int>(Get32(file, fileHeader + 8));
    const bool sixteenColours = (file[fileHeader + 14] | file[fileHeader + 15] << 8) == 4;
    const std::size_t offset = Get32(file, 10);
    // Rows are padded to a multiple of four bytes. Nine pixels are 36 bits, and (36 + 31) / 32 * 4
    // gives 8 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
    const std::size_t palette = fileHeader + infoHeader;
    // These checks keep the loops below inside the file: the 16 palette entries and all the rows
    // must fit. The limit of 4096 keeps the products small. A negative height, which marks rows
    // stored from the top down, is refused.
    if (!sixteenColours || Get32(file, fileHeader + 16) != 0 || width <= 0 || height <= 0 || width > 4096 ||
        height > 4096 || palette + 16 * 4 > file.size() || offset + rowBytes * height > file.size())
        return std::nullopt;
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        // Turns the rows over: in a picture of height 3, row 0 comes from stored row 2.
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = file[row + static_cast<std::size_t>(x) / 2];
            // Two pixels share a byte, the left one in the high half: 0x5A is colour 5 at an even
            // x and colour 10 at the odd x after it. An index of at most 15 stays within the
            // palette checked above.
            const std::size_t colour = palette + 4 * static_cast<std::size_t>(x % 2 ? pair & 0xF : pair >> 4);
            // A palette entry is stored as blue, green, red and a spare byte, hence the reversed
            // order.
            picture.pixels.push_back(file[colour + 2] << 16 | file[colour + 1] << 8 | file[colour]);
        }
    }
    return picture;
}

// Cuts out at most side by side pixels. A picture of 100 x 20 with side 32 gives 32 x 20 starting
// at (34, 0); a side on which the picture is smaller is kept whole.
Picture Middle(const Picture& picture, int side)
{
    const int width = std::min(side, picture.width), height = std::min(side, picture.height);
    const int left = (picture.width - width) / 2, top = (picture.height - height) / 2;
    Picture middle{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            middle.pixels.push_back(picture.At(left + x, top + y));
    return middle;
}

// Takes a fresh copy of the window's contents. It gives nothing when the window has gone or cannot
// be read, which main treats like a picture that is not there yet.
std::optional<Picture> Shown(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Picture shown{attributes.width, attributes.height, {}};
    // The mask leaves the low 24 bits, the same form as the pixels read from the file, so that the
    // two can be compared directly.
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            shown.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return shown;
}

// Tries every position at which the part fits entirely: 32 columns in a window of 100 are tried
// from 0 to 68. When the part is larger than the window, the loops do not run and the answer is
// false.
bool Holds(const Picture& shown, const Picture& part)
{
    for (int top = 0; top + part.height <= shown.height; ++top)
        for (int left = 0; left + part.width <= shown.width; ++left) {
            bool same = true;
            // Compares row by row and gives up a position at its first differing row, which keeps
            // the many wrong positions cheap.
            for (int y = 0; y < part.height && same; ++y)
                same = std::equal(part.pixels.begin() + y * part.width, part.pixels.begin() + (y + 1) * part.width,
                                  shown.pixels.begin() + (top + y) * shown.width + left);
            if (same)
                return true;
        }
    return false;
}

} // namespace

// Exits with 0 when the picture is found, 1 when it is not, and 2 when the arguments, the file or
// the display do not allow a search.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: x-find-picture TITLE BMP-FILE\n", stderr);
        return 2;
    }
    const std::optional<Picture> picture = ReadSixteenColourBitmap(argv[2]);
    if (!picture) {
        std::fprintf(stderr, "x-find-picture: %s is no 16-colour .BMP file\n", argv[2]);
        return 2;
    }
    const Picture middle = Middle(*picture, 32);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    // Needed for the loop below as well as for the search: the window may close between two looks
    // at it.
    XWindowSearch::IgnoreVanishingWindows();
    const Window window = XWindowSearch::WaitForShown(display, argv[1]);
    bool found = false;
    // Up to 50 looks with 200 ms after each failed one. Without a window the loop is skipped and
    // the result is "not found".
    for (int attempt = 0; attempt < 50 && window && !found; ++attempt) {
        const std::optional<Picture> shown = Shown(display, window);
        found = shown && Holds(*shown, middle);
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    XCloseDisplay(display);
    if (!found)
        std::fprintf(stderr, "x-find-picture: the window \"%s\" does not show %s\n", argv[1], argv[2]);
    return found ? 0 : 1;
}
