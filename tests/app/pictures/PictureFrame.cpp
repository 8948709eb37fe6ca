#include "PictureFrame.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Moves a span of the given length, centred on centre, into [low, high); cut when longer.
void Place(int centre, int length, int low, int high, int& start, int& size)
{
    size = std::min(length, high - low);
    start = std::clamp(centre - size / 2, low, high - size);
}

} // namespace

wxRect PictureFrame::Around(const wxRect& subject, const wxSize& picture, const wxRect& within)
{
    const double scale = std::max({1.0, static_cast<double>(subject.width) / picture.x,
                                   static_cast<double>(subject.height) / picture.y});
    const int width = static_cast<int>(std::lround(picture.x * scale));
    const int height = static_cast<int>(std::lround(picture.y * scale));
    wxRect frame;
    Place(subject.x + subject.width / 2, width, within.x, within.GetRight() + 1, frame.x, frame.width);
    Place(subject.y + subject.height / 2, height, within.y, within.GetBottom() + 1, frame.y, frame.height);
    return frame;
}
