/*
 * Checks the reader for a control's stored state, a text with an [Object] section for the record
 * and a [State] section for settings.
 */
#include "platform/core/resources/OleStoredState.hpp"

#include <gtest/gtest.h>

namespace {

TEST(OleStoredState, ReadsTheObjectRecordAndTheControlsSettings)
{
    // Both kinds of line end and a blank inside the rectangle are accepted.
    std::optional<OleStoredState> state = OleStoredState::Parse(
        "[Object]\r\nProgID = VCF1.VCF1Ctrl.1\r\nRect=0, 0,319,198\n\n[State]\nNumberFormat=0.00\n");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->GetProgId(), "VCF1.VCF1Ctrl.1");
    EXPECT_EQ(state->GetRect().cx, 319);
    EXPECT_EQ(state->GetRect().cy, 198);
    EXPECT_EQ(state->GetSetting("NumberFormat"), "0.00");
    // ProgID belongs to [Object], so it is not a setting.
    EXPECT_FALSE(state->GetSetting("ProgID"));
}

TEST(OleStoredState, RefusesAStateWithoutProgIdOrRectangle)
{
    // A rectangle needs exactly four numbers and no negative size.
    for (const char* text : {"", "[Object]\nRect=0,0,1,1\n", "[Object]\nProgID=X\n", "[Object]\nProgID=X\nRect=0,0,1\n",
                             "[Object]\nProgID=X\nRect=0,0,-1,1\n", "[Object]\nProgID=X\nRect=0,0,1,1,1\n",
                             "[Object]\nProgID=X\nRect=0,0,1,1\njunk\n"})
        EXPECT_FALSE(OleStoredState::Parse(text)) << text;
}

} // namespace
