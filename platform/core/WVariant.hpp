#pragma once

#include "platform/core/WBString.hpp"

#include <cstdint>
#include <optional>
#include <variant>

// One argument or result of a dispatch call: nothing, a 32-bit integer, a double or a string.
class WVariant {
public:
    WVariant() = default;
    WVariant(std::int32_t value) : _value(value) {}
    WVariant(double value) : _value(value) {}
    WVariant(WBString value) : _value(std::move(value)) {}

    std::optional<std::int32_t> AsI4() const
    {
        if (const std::int32_t* integer = std::get_if<std::int32_t>(&_value))
            return *integer;
        return std::nullopt;
    }
    // An integer or a double, as a double.
    std::optional<double> AsNumber() const
    {
        if (const double* number = std::get_if<double>(&_value))
            return *number;
        if (const std::int32_t* integer = std::get_if<std::int32_t>(&_value))
            return *integer;
        return std::nullopt;
    }
    const WBString* AsBString() const { return std::get_if<WBString>(&_value); }

private:
    std::variant<std::monostate, std::int32_t, double, WBString> _value;
};
