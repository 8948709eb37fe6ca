#pragma once

#include "platform/core/WTypes.hpp"

// A message as the message loop retrieves it.
struct WMessage {
    static constexpr WUInt Quit = 0x0012;

    WUInt msg = 0;
    WULong wParam = 0;
    WLong lParam = 0;
};
