// Launch to the first window on the screen: the program (whose first window is the start-up
// wizard) against a minimal toolkit program that shows one frame with a button, started in
// turns on the same display, each run ended once its first window is mapped. Prints both
// medians and their ratio. Needs a display: run it under xvfb-run.
//
// usage: zelkora_startup_bench [rounds]
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int defaultRounds = 15;
constexpr int mapTimeoutMilliseconds = 20000;

void DropPendingEvents(Display* display)
{
    XSync(display, False);
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event);
}

// Waits for a top-level window to be mapped; false when none is by the deadline.
bool WaitForMap(Display* display, Clock::time_point deadline)
{
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || poll(&connection, 1, static_cast<int>(left)) <= 0)
            return false;
    }
}

// Seconds from starting the executable to its first mapped window; the process is ended then.
std::optional<double> SecondsToFirstWindow(Display* display, const char* path)
{
    DropPendingEvents(display);
    char* argv[] = {const_cast<char*>(path), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, path, nullptr, nullptr, argv, environ) != 0)
        return std::nullopt;
    const bool mapped = WaitForMap(display, start + std::chrono::milliseconds(mapTimeoutMilliseconds));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    DropPendingEvents(display);
    if (!mapped)
        return std::nullopt;
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : defaultRounds;
    Display* display = XOpenDisplay(nullptr);
    if (!display || rounds < 1) {
        std::fprintf(stderr, display ? "usage: zelkora_startup_bench [rounds]\n" : "no display: run under xvfb-run\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const char* const paths[] = {PROGRAM_PATH, MINIMAL_PATH};
    std::vector<double> seconds[2];
    // One run of each first, unmeasured, so that both start with their files in the page cache.
    for (const char* path : paths)
        SecondsToFirstWindow(display, path);
    for (int round = 0; round < rounds; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            std::optional<double> time = SecondsToFirstWindow(display, paths[which]);
            if (!time) {
                std::fprintf(stderr, "%s showed no window\n", paths[which]);
                return 1;
            }
            seconds[which].push_back(*time);
        }
    }
    const double program = Median(seconds[0]);
    const double minimal = Median(seconds[1]);
    std::printf("%-24s %10s %10s\n", "launch to first window", "median ms", "best ms");
    std::printf("%-24s %10.1f %10.1f\n", "zelkora", program * 1e3,
                *std::min_element(seconds[0].begin(), seconds[0].end()) * 1e3);
    std::printf("%-24s %10.1f %10.1f\n", "minimal toolkit program", minimal * 1e3,
                *std::min_element(seconds[1].begin(), seconds[1].end()) * 1e3);
    std::printf("ratio (zelkora / minimal): %.3f over %d rounds\n", program / minimal, rounds);
    XCloseDisplay(display);
    return 0;
}
