/*
 * Fits rectangles and grabs to a picture's proportions. Around chooses what to cut from the
 * screen, scaling the picture's size up until the subject fits and then placing it within the
 * limits; Padded adds background to a finished grab instead.
 */
#include "PictureFrame.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Moves a span of the given length, centred on centre, into [low, high); cut when longer.
void Place(int centre, int length, int low, int high, int& start, int& size)
{
    // Cutting the size first keeps low <= high - size, which std::clamp requires. Centre 95 and
    // length 40 in [0, 100) give start 60.
    size = std::min(length, high - low);
    start = std::clamp(centre - size / 2, low, high - size);
}

} // namespace

wxRect PictureFrame::Around(const wxRect& subject, const wxSize& picture, const wxRect& within)
{
    // Never below 1. A subject of 300 by 100 for a picture of 200 by 100 gives 1.5, hence a frame
    // of 300 by 150.
    const double scale = std::max(
        {1.0, static_cast<double>(subject.width) / picture.x, static_cast<double>(subject.height) / picture.y});
    const int width = static_cast<int>(std::lround(picture.x * scale));
    const int height = static_cast<int>(std::lround(picture.y * scale));
    wxRect frame;
    // GetRight is the last column inside, so one is added for the exclusive end.
    Place(subject.x + subject.width / 2, width, within.x, within.GetRight() + 1, frame.x, frame.width);
    Place(subject.y + subject.height / 2, height, within.y, within.GetBottom() + 1, frame.y, frame.height);
    return frame;
}

SixteenColourBitmap::Rgb PictureFrame::Padded(const SixteenColourBitmap::Rgb& shot, const wxSize& picture)
{
    if (shot.pixels.empty())
        return shot;
    SixteenColourBitmap::Rgb padded;
    // At most one side grows: 100 by 100 for a picture of 200 by 100 becomes 200 by 100.
    padded.width =
        std::max(shot.width, static_cast<int>(std::lround(static_cast<double>(shot.height) * picture.x / picture.y)));
    padded.height =
        std::max(shot.height, static_cast<int>(std::lround(static_cast<double>(shot.width) * picture.y / picture.x)));
    const int left = (padded.width - shot.width) / 2, top = (padded.height - shot.height) / 2;
    padded.pixels.resize(static_cast<std::size_t>(padded.width) * padded.height * 3);
    // Repeats the three bytes of the first pixel throughout.
    for (std::size_t at = 0; at < padded.pixels.size(); ++at)
        padded.pixels[at] = shot.pixels[at % 3];
    for (int y = 0; y < shot.height; ++y)
        std::copy_n(shot.pixels.begin() + static_cast<std::ptrdiff_t>(y) * shot.width * 3, shot.width * 3,
                    padded.pixels.begin() + (static_cast<std::ptrdiff_t>(y + top) * padded.width + left) * 3);
    return padded;
}
