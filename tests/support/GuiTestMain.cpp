#include "platform/ui/WToolkit.hpp"

#include <gtest/gtest.h>

namespace {

// Starts the toolkit once for the whole executable; listing the tests needs no display.
class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(WToolkit::Start()) << "no display: run under tests/support/own-display"; }
    void TearDown() override { WToolkit::Stop(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new ToolkitEnvironment);
    return RUN_ALL_TESTS();
}
