#pragma once

#include "platform/core/WVariant.hpp"

#include <cstdint>
#include <span>

using WDispid = std::int32_t;

enum class WInvokeKind { Method = 1, PropertyGet = 2, PropertyPut = 4 };

// The automation interface of an embedded control: members called by their dispatch id.
class WDispatch {
public:
    virtual ~WDispatch() = default;

    // Calls member id with args in their declared order (a put's new value last); a get leaves
    // its value in result. False when the control has no such member or refuses the call.
    virtual bool Invoke(WDispid id, WInvokeKind kind, std::span<const WVariant> args, WVariant& result) = 0;
};
