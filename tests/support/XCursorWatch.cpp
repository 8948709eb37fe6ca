/*
 * Samples the server's pointer image with pauses of two milliseconds, on a thread with its own X
 * connection, and stores a digest when the image changes. Stop ends the loop and joins the thread
 * before it reads the list, which therefore needs no lock.
 */
#include "XCursorWatch.hpp"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>

namespace {

std::uint64_t DigestOf(const XFixesCursorImage& image)
{
    std::uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](std::uint64_t value) { digest = (digest ^ value) * 1099511628211ull; };
    // The size is mixed in first, so images with the same pixels in another shape differ.
    mix(image.width);
    mix(image.height);
    for (int i = 0; i < image.width * image.height; ++i)
        mix(image.pixels[i]);
    return digest;
}

} // namespace

XCursorWatch::XCursorWatch()
{
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XFixesQueryExtension(display, &eventBase, &errorBase)) {
        if (display)
            XCloseDisplay(display);
        return;
    }
    _watching = true;
    _watcher = std::thread([this, display] {
        while (!_stop) {
            if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
                const std::uint64_t digest = DigestOf(*image);
                XFree(image);
                // Only the last entry is compared, so the images A, A, B, A are stored as A, B, A.
                if (_images.empty() || _images.back() != digest)
                    _images.push_back(digest);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        XCloseDisplay(display);
    });
}

XCursorWatch::~XCursorWatch()
{
    Stop();
}

std::vector<std::uint64_t> XCursorWatch::Stop()
{
    _stop = true;
    // Nothing is left to join on a second call, such as the destructor's, or when no watch was
    // started.
    if (_watcher.joinable())
        _watcher.join();
    return _images;
}
