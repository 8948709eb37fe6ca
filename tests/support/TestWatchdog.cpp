/*
 * Keeps a thread that ends the process once the armed stage passes its deadline. The listener
 * callbacks set stage and deadline under the mutex and wake that thread. Watch sleeps until
 * something changes or the time is up; in the latter case Expire reports the stage, has gdb print
 * the stacks and exits.
 */
#include "TestWatchdog.hpp"

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>

extern char** environ;

namespace {

// Plain writes: the hung thread may hold the lock of a standard stream.
void Say(const std::string& text)
{
    const char* rest = text.data();
    for (std::size_t left = text.size(); left > 0;) {
        // A write may take only part of the text, so the loop goes on with the rest and gives up
        // on an error.
        const ssize_t written = write(STDERR_FILENO, rest, left);
        if (written <= 0)
            return;
        rest += written;
        left -= static_cast<std::size_t>(written);
    }
}

void PrintEveryStack()
{
    std::string pid = std::to_string(getpid());
    char gdb[] = "gdb";
    char batch[] = "-batch";
    char attach[] = "-p";
    char command[] = "-ex";
    char backtraces[] = "thread apply all bt";
    char* const arguments[] = {gdb, batch, attach, pid.data(), command, backtraces, nullptr};
    // Where the kernel restricts tracing to ancestors, the debugger is let in explicitly.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    pid_t debugger = 0;
    if (posix_spawnp(&debugger, gdb, nullptr, nullptr, arguments, environ) != 0) {
        Say("no gdb to print the stacks with\n");
        return;
    }
    int status = 0;
    waitpid(debugger, &status, 0);
}

} // namespace

// The thread is the last member declared, so the mutex, the condition and the state that Watch
// uses exist before it starts.
TestWatchdog::TestWatchdog(std::chrono::seconds limit) : _limit(limit), _thread([this] { Watch(); }) {}

TestWatchdog::~TestWatchdog()
{
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_one();
    _thread.join();
}

void TestWatchdog::OnTestStart(const testing::TestInfo& test)
{
    Arm(std::string(test.test_suite_name()) + "." + test.name());
}

void TestWatchdog::Arm(const std::string& stage)
{
    {
        const std::lock_guard lock(_mutex);
        _stage = stage;
        _deadline = std::chrono::steady_clock::now() + _limit;
    }
    _changed.notify_one();
}

void TestWatchdog::Disarm()
{
    // An empty stage makes Watch ignore the deadline that Arm sets along with it.
    Arm("");
}

void TestWatchdog::Watch()
{
    std::unique_lock lock(_mutex);
    // The state is examined afresh after every wake-up, so a spurious one does no harm.
    while (!_stopping) {
        if (_stage.empty())
            _changed.wait(lock);
        else if (std::chrono::steady_clock::now() >= _deadline)
            Expire(_stage);
        else
            _changed.wait_until(lock, _deadline);
    }
}

void TestWatchdog::Expire(const std::string& stage) const
{
    Say("[  HUNG    ] " + stage + ": still running after " + std::to_string(_limit.count()) +
        " s; the stacks of its threads follow\n");
    PrintEveryStack();
    Say("[  FAILED  ] " + stage + " hung\n");
    // Ends the process without destructors or exit handlers, which might wait for the hung thread.
    std::_Exit(EXIT_FAILURE);
}
