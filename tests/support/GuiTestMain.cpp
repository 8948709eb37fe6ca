#include "TestWatchdog.hpp"
#include "ToolkitMessages.hpp"
#include "platform/ui/toolkit/WToolkit.hpp"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <chrono>
#include <string>
#include <string_view>

namespace {

// Well below the runner's timeout, well above the slowest case; --longest-case=SECONDS sets
// another for cases that the runner gives more time.
constexpr std::chrono::seconds longestCase{60};

std::chrono::seconds LongestCase(int argc, char** argv)
{
    const std::string option = "--longest-case=";
    for (int k = 1; k < argc; ++k)
        if (std::string_view(argv[k]).starts_with(option))
            return std::chrono::seconds(std::stoi(argv[k] + option.size()));
    return longestCase;
}

// Starts the toolkit once for the whole executable; listing the tests needs no display.
class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(WToolkit::Start()) << "no display: run under tests/support/own-display";
        FailTestsOnToolkitMessages();
        // A failed check of the toolkit is a fault of the test's or the platform's.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& function, const wxString& condition,
                              const wxString& message) {
            ADD_FAILURE_AT(file.utf8_string().c_str(), line)
                << "toolkit check failed in " << function << ": " << condition << " " << message;
        });
    }
    void TearDown() override { WToolkit::Stop(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
    testing::UnitTest::GetInstance()->listeners().Append(new TestWatchdog(LongestCase(argc, argv)));
    return RUN_ALL_TESTS();
}
