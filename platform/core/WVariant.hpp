#pragma once

#include "platform/core/WBString.hpp"

#include <cstdint>
#include <optional>

// One argument or result of a dispatch call: nothing, a 32-bit integer, a double or a string.
// The number sits beside the text rather than in a variant with it, so that making and dropping
// a numeric argument costs no more than the number: the viewer passes three per cell.
class WVariant {
public:
    enum class Type { Empty, I4, R8, BStr };

    WVariant() = default;
    WVariant(std::int32_t value) : type(Type::I4), integer(value) {}
    WVariant(double value) : type(Type::R8), number(value) {}
    WVariant(WBString value) : type(Type::BStr), text(std::move(value)) {}
    // A result set to a number keeps no text.
    WVariant& operator=(std::int32_t value)
    {
        SetNumeric(Type::I4);
        integer = value;
        return *this;
    }
    WVariant& operator=(double value)
    {
        SetNumeric(Type::R8);
        number = value;
        return *this;
    }

    Type GetType() const { return type; }
    std::optional<std::int32_t> AsI4() const
    {
        if (type == Type::I4)
            return integer;
        return std::nullopt;
    }
    // An integer or a double, as a double.
    std::optional<double> AsNumber() const
    {
        if (type == Type::R8)
            return number;
        if (type == Type::I4)
            return integer;
        return std::nullopt;
    }
    const WBString* AsBString() const { return type == Type::BStr ? &text : nullptr; }

private:
    void SetNumeric(Type numeric)
    {
        if (type == Type::BStr)
            text = WBString();
        type = numeric;
    }

    Type type = Type::Empty;
    std::int32_t integer = 0;
    double number = 0.0;
    WBString text;
};
