#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

// Watches the pointer image that the X server shows, from a thread of its own, so it sees the
// pointer change while the user-interface thread is busy. Each image is noted by a digest of
// its size and pixels; an image that stays is noted once.
class XCursorWatch {
public:
    XCursorWatch();
    ~XCursorWatch();
    XCursorWatch(const XCursorWatch&) = delete;
    XCursorWatch& operator=(const XCursorWatch&) = delete;

    // False when the display or its XFIXES extension could not be had.
    bool Watching() const { return _watching; }
    // Ends the watch and gives the images seen, in order.
    std::vector<std::uint64_t> Stop();

private:
    std::atomic<bool> _stop = false;
    std::atomic<bool> _watching = false;
    std::vector<std::uint64_t> _images;
    std::thread _watcher;
};
