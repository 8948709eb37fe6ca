#pragma once

#include <cstdint>

// The scalar types the program's code is written in.
using WBool = bool;
using WInt = std::int32_t;
using WUInt = std::uint32_t;
using WLong = std::int32_t;
using WULong = std::uint32_t;
