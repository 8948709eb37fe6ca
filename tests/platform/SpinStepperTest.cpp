/*
 * Checks the position logic of a spin control apart from any window. Positions arrive by stepping,
 * by direct setting or as text from the buddy field, and the three treat a value outside the range
 * differently: a step wraps or stops, a direct setting is clamped, and text is refused.
 */
#include "platform/core/controls/SpinStepper.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The range is set before the position, which is clamped to it: a requested 0 becomes 1.
SpinStepper SizeSpinner(WLong position)
{
    SpinStepper stepper;
    stepper.SetRange(1, 9999);
    stepper.SetWrap(true);
    stepper.SetPosition(position);
    return stepper;
}

TEST(SpinStepper, StepsWithinTheRange)
{
    SpinStepper stepper = SizeSpinner(3);
    stepper.Step(1);
    EXPECT_EQ(stepper.GetPosition(), 4);
    stepper.Step(-2);
    EXPECT_EQ(stepper.GetPosition(), 2);
}

TEST(SpinStepper, WrapsAtBothEnds)
{
    SpinStepper stepper = SizeSpinner(1);
    stepper.Step(-1);
    EXPECT_EQ(stepper.GetPosition(), 9999);
    stepper.Step(1);
    EXPECT_EQ(stepper.GetPosition(), 1);
}

TEST(SpinStepper, StopsAtTheEndsWithoutWrap)
{
    SpinStepper stepper = SizeSpinner(9999);
    stepper.SetWrap(false);
    stepper.Step(1);
    EXPECT_EQ(stepper.GetPosition(), 9999);
    stepper.SetPosition(1);
    stepper.Step(-1);
    EXPECT_EQ(stepper.GetPosition(), 1);
}

TEST(SpinStepper, SetPositionAndRangeKeepThePositionInside)
{
    SpinStepper stepper = SizeSpinner(0);
    EXPECT_EQ(stepper.GetPosition(), 1);
    stepper.SetPosition(20000);
    EXPECT_EQ(stepper.GetPosition(), 9999);
    // With the ends reversed, the position falls from 9999 to 10, not to 5.
    stepper.SetRange(10, 5);
    EXPECT_EQ(stepper.GetPosition(), 10);
}

TEST(SpinStepper, TheWidestPositionIsTheEndWithTheLongerText)
{
    // The length of the text decides, not the size of the number: "-100" beats "5". For -5 and 10
    // both texts have two characters, and the maximum is chosen.
    struct {
        WLong minimum;
        WLong maximum;
        const char* widest;
    } const ranges[] = {{1, 9999, "9999"}, {-100, 5, "-100"}, {-5, 10, "10"}, {10, 5, "10"}, {0, 0, "0"}};
    for (const auto& range : ranges) {
        SpinStepper stepper;
        stepper.SetRange(range.minimum, range.maximum);
        EXPECT_EQ(stepper.WidestPositionText(), range.widest) << range.minimum << " to " << range.maximum;
    }
}

struct BuddyCase {
    const char* text;
    bool taken;
    WLong position;
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter
// in messages.
void PrintTo(const BuddyCase& buddy, std::ostream* out)
{
    *out << '"' << buddy.text << '"';
}

class SpinStepperBuddy : public testing::TestWithParam<BuddyCase> {};

// The start at 5 shows whether a refused text left the position alone.
TEST_P(SpinStepperBuddy, TakesOnlyAWholeNumberInRange)
{
    SpinStepper stepper = SizeSpinner(5);
    EXPECT_EQ(stepper.TakeBuddyText(GetParam().text), GetParam().taken);
    EXPECT_EQ(stepper.GetPosition(), GetParam().position);
}

// A leading zero is accepted, a leading space is not. "0" and "10000" miss the range 1 to 9999 by
// one, and the last text exceeds even a signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Texts, SpinStepperBuddy,
                         testing::Values(BuddyCase{"3", true, 3}, BuddyCase{"07", true, 7},
                                         BuddyCase{"9999", true, 9999}, BuddyCase{"", false, 5},
                                         BuddyCase{"0", false, 5}, BuddyCase{"10000", false, 5},
                                         BuddyCase{"12x", false, 5}, BuddyCase{" 4", false, 5},
                                         BuddyCase{"99999999999999999999", false, 5}));

} // namespace
