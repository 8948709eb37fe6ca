/*
 * Checks that a drag payload decodes in the process that encoded it and that bytes without this
 * process's token give no text.
 */
#include "platform/core/dragdrop/DragPayload.hpp"

#include <gtest/gtest.h>

TEST(DragPayloadTest, TextComesBackOnlyFromThisProcessesBytes)
{
    for (const char* text : {"B", "", "Test Matrix", "line\nbreak"})
        EXPECT_EQ(DragPayload::Decode(DragPayload::Encode(text)), std::optional<std::string>(text)) << text;

    const std::string own = DragPayload::Encode("B");
    // The token is what precedes the first line break; the text follows it.
    const std::string token = own.substr(0, own.find('\n'));
    for (const std::string& foreign : {std::string("B"), std::string(), token, token + "B", "x" + own.substr(1),
                                       std::string("zelkora:0000000000000000\nB")})
        EXPECT_EQ(DragPayload::Decode(foreign), std::nullopt) << foreign;
}
