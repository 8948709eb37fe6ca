// Succeeds when the shown window whose title is argv[1] shows a part of the picture in the
// 16-colour .BMP file argv[2], pixel for pixel: a block of 16 x 16 pixels in several colours.
// Waits up to 10 s for the window and for the picture in it.
#include "XWindowSearch.hpp"

#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int blockSide = 16;

// Pixels as 0xRRGGBB, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t Get32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// An uncompressed 4-bit .BMP, rows from the bottom up, as the help pictures are kept.
std::optional<Picture> ReadSixteenColourBitmap(const char* path)
{
    std::ifstream stream(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    constexpr std::size_t fileHeader = 14;
    if (file.size() < fileHeader + 40 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::size_t infoHeader = Get32(file, fileHeader);
    const int width = static_cast<int>(Get32(file, fileHeader + 4));
    const int height = static_cast<int>(Get32(file, fileHeader + 8));
    const bool sixteenColours = (file[fileHeader + 14] | file[fileHeader + 15] << 8) == 4;
    const std::size_t offset = Get32(file, 10);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 4 + 31) / 32 * 4;
    const std::size_t palette = fileHeader + infoHeader;
    if (!sixteenColours || Get32(file, fileHeader + 16) != 0 || width <= 0 || height <= 0 || width > 4096 ||
        height > 4096 || palette + 16 * 4 > file.size() || offset + rowBytes * height > file.size())
        return std::nullopt;
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t pair = file[row + static_cast<std::size_t>(x) / 2];
            const std::size_t colour = palette + 4 * static_cast<std::size_t>(x % 2 ? pair & 0xF : pair >> 4);
            picture.pixels.push_back(file[colour + 2] << 16 | file[colour + 1] << 8 | file[colour]);
        }
    }
    return picture;
}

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
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            shown.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return shown;
}

// The pixels of the block of blockSide x blockSide pixels at (left, top), for hashing.
std::uint64_t BlockHash(const Picture& picture, int left, int top)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = top; y < top + blockSide; ++y)
        for (int x = left; x < left + blockSide; ++x)
            hash = (hash ^ picture.At(x, y)) * 1099511628211ull;
    return hash;
}

bool SameBlock(const Picture& a, int aLeft, int aTop, const Picture& b, int bLeft, int bTop)
{
    for (int y = 0; y < blockSide; ++y)
        for (int x = 0; x < blockSide; ++x)
            if (a.At(aLeft + x, aTop + y) != b.At(bLeft + x, bTop + y))
                return false;
    return true;
}

// A block of several colours: plain areas and lines are found on any page.
bool IsDistinctive(const Picture& picture, int left, int top)
{
    std::set<std::uint32_t> colours;
    for (int y = top; y < top + blockSide && colours.size() < 4; ++y)
        for (int x = left; x < left + blockSide && colours.size() < 4; ++x)
            colours.insert(picture.At(x, y));
    return colours.size() >= 4;
}

// The picture's distinctive blocks at every position, by hash.
std::unordered_multimap<std::uint64_t, std::pair<int, int>> Blocks(const Picture& picture)
{
    std::unordered_multimap<std::uint64_t, std::pair<int, int>> blocks;
    for (int top = 0; top + blockSide <= picture.height; ++top)
        for (int left = 0; left + blockSide <= picture.width; ++left)
            if (IsDistinctive(picture, left, top))
                blocks.emplace(BlockHash(picture, left, top), std::pair(left, top));
    return blocks;
}

// Whether the window shows any distinctive block of the picture: the picture may be cut to its
// box and partly covered by other controls.
bool ShowsPartOf(const Picture& shown, const Picture& picture,
                 const std::unordered_multimap<std::uint64_t, std::pair<int, int>>& blocks)
{
    for (int top = 0; top + blockSide <= shown.height; ++top)
        for (int left = 0; left + blockSide <= shown.width; ++left) {
            const auto [first, last] = blocks.equal_range(BlockHash(shown, left, top));
            for (auto block = first; block != last; ++block)
                if (SameBlock(shown, left, top, picture, block->second.first, block->second.second))
                    return true;
        }
    return false;
}

} // namespace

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
    const auto blocks = Blocks(*picture);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    XWindowSearch::IgnoreVanishingWindows();
    const Window window = XWindowSearch::WaitForShown(display, argv[1]);
    bool found = false;
    for (int attempt = 0; attempt < 50 && window && !found; ++attempt) {
        const std::optional<Picture> shown = Shown(display, window);
        found = shown && ShowsPartOf(*shown, *picture, blocks);
        if (!found)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    XCloseDisplay(display);
    if (!found)
        std::fprintf(stderr, "x-find-picture: the window \"%s\" does not show %s\n", argv[1], argv[2]);
    return found ? 0 : 1;
}
