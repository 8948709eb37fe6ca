// Writes the images of an icon file as the PNG files of a desktop icon theme, one per size:
// FOLDER/<width>x<height>/apps/NAME.png.
// Usage: theme_icons ICON NAME FOLDER

#include "IconImages.hpp"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Uses libpng's simplified interface, which wants the structure zeroed and its version set before
// the call. The zero after the pixels stands for rows packed without gaps, which is how
// ReadIconImages delivers them, from the top down.
bool WritePng(const std::filesystem::path& path, const IconImage& image)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_BGRA;
    const bool written = png_image_write_to_file(&png, path.c_str(), 0, image.bgra.data(), 0, nullptr);
    png_image_free(&png);
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: theme_icons ICON NAME FOLDER\n", stderr);
        return 2;
    }
    // The icon is read and checked in full before any folder is made, so a bad one leaves nothing
    // behind.
    const auto images = ReadIconImages(argv[1]);
    if (!images) {
        std::fprintf(stderr, "theme_icons: %s is not an icon file of 32-bit images\n", argv[1]);
        return 1;
    }
    for (const IconImage& image : *images) {
        const std::filesystem::path folder = std::filesystem::path(argv[3]) /
                                             (std::to_string(image.width) + "x" + std::to_string(image.height)) /
                                             "apps";
        std::error_code error;
        // A folder that exists already is not an error here. Two images of equal size share one
        // path, so the later replaces the earlier.
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path file = folder / (std::string(argv[2]) + ".png");
        if (error || !WritePng(file, image)) {
            std::fprintf(stderr, "theme_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
