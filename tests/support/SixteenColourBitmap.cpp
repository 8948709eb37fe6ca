/*
 * Turns an RGB picture into palette indexes and stores such indexes as a .BMP file. Reduce
 * averages the source block behind each target pixel and picks the nearest palette entry. Write
 * puts the same palette into the file, so an index means the same colour in both. The two share no
 * state but that constant table; the caller carries the index vector from one to the other with
 * its width and height.
 */
#include "SixteenColourBitmap.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

struct Colour {
    int red, green, blue;
};

// The 16 colours of the standard palette, in palette order.
constexpr std::array<Colour, 16> palette = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0},
    {0, 0, 128}, {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Compares squared distances, which order the colours as the true distances would. The strict
// comparison keeps the earlier entry on a tie: (64, 0, 0) is 4096 away from both black and (128,
// 0, 0), and gets index 0.
std::uint8_t NearestColour(int red, int green, int blue)
{
    std::uint8_t nearest = 0;
    long best = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = red - palette[i].red, dg = green - palette[i].green, db = blue - palette[i].blue;
        const long distance = dr * dr + dg * dg + db * db;
        if (best < 0 || distance < best) {
            best = distance;
            nearest = static_cast<std::uint8_t>(i);
        }
    }
    return nearest;
}

// The average colour of the source pixels that target pixel (x, y) covers.
Colour AverageOver(const SixteenColourBitmap::Rgb& picture, int x, int y, int width, int height)
{
    // Integer bounds of the covered columns, x1 excluded. From 5 columns to 2, target 0 covers
    // columns 0 to 1 and target 1 covers 2 to 4. When enlarging, the maximum keeps at least one
    // column, so count below cannot become zero: from 2 columns to 4, targets 0 and 1 both read
    // column 0.
    const int x0 = x * picture.width / width, x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
    const int y0 = y * picture.height / height, y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
    long sum[3] = {0, 0, 0};
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
            for (int c = 0; c < 3; ++c)
                sum[c] += picture.pixels[(static_cast<std::size_t>(sy) * picture.width + sx) * 3 + c];
    const long count = static_cast<long>(x1 - x0) * (y1 - y0);
    return {static_cast<int>(sum[0] / count), static_cast<int>(sum[1] / count), static_cast<int>(sum[2] / count)};
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> SixteenColourBitmap::Reduce(const Rgb& picture, int width, int height)
{
    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour c = AverageOver(picture, x, y, width, height);
            indexes[static_cast<std::size_t>(y) * width + x] = NearestColour(c.red, c.green, c.blue);
        }
    return indexes;
}

bool SixteenColourBitmap::Write(const std::string& path, const std::vector<std::uint8_t>& indexes, int width,
                                int height)
{
    // The format pads each row to a multiple of four bytes: a width of 10 needs 40 bits, (40 + 31)
    // / 32 gives 2, and so the row takes 8 bytes.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(width) * 4 + 31) / 32) * 4;
    // File header, information header and 16 palette entries of four bytes make 118 bytes, which
    // is also the offset at which the pixels start.
    const std::uint32_t headerBytes = 14 + 40 + 16 * 4;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    PutLittleEndian(out, headerBytes + imageBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headerBytes, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
    // A positive height declares the rows as stored bottom up, so it must agree with the order of
    // the row loop below.
    PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 4, 2);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, imageBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 16, 4);
    for (const Colour& c : palette) {
        // Palette entries are stored blue first and end in a reserved zero byte.
        out.push_back(static_cast<std::uint8_t>(c.blue));
        out.push_back(static_cast<std::uint8_t>(c.green));
        out.push_back(static_cast<std::uint8_t>(c.red));
        out.push_back(0);
    }
    // Rows bottom first, two pixels a byte, the left one in the high half.
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t index = indexes[static_cast<std::size_t>(y) * width + x];
            // The row starts zeroed, so each half can be or-ed in. Indexes must be below 16 or
            // they would spill into the neighbour: indexes 9 and 12 give the byte 0x9C.
            row[x / 2] |= x % 2 ? index : static_cast<std::uint8_t>(index << 4);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // A file that could not be opened has already put the stream into its failed state, so that
    // case yields false here too.
    return static_cast<bool>(file);
}
