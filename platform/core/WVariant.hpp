#pragma once

#include "platform/core/WBString.hpp"

#include <cstdint>
#include <optional>
#include <variant>

// One argument or result of a dispatch call: nothing, a 32-bit integer, a double or a string.
class WVariant {
public:
    enum class Type { Empty, I4, R8, BStr };

    WVariant() = default;
    WVariant(std::int32_t value) : value(value) {}
    WVariant(double value) : value(value) {}
    WVariant(WBString value) : value(std::move(value)) {}

    Type GetType() const { return static_cast<Type>(value.index()); }
    std::optional<std::int32_t> AsI4() const
    {
        if (const std::int32_t* integer = std::get_if<std::int32_t>(&value))
            return *integer;
        return std::nullopt;
    }
    // An integer or a double, as a double.
    std::optional<double> AsNumber() const
    {
        if (const double* number = std::get_if<double>(&value))
            return *number;
        if (const std::int32_t* integer = std::get_if<std::int32_t>(&value))
            return *integer;
        return std::nullopt;
    }
    const WBString* AsBString() const { return std::get_if<WBString>(&value); }

private:
    std::variant<std::monostate, std::int32_t, double, WBString> value;
};
