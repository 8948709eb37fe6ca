#pragma once

#include "platform/core/WBString.hpp"

#include <cstdint>
#include <optional>

// One argument or result of a dispatch call: nothing, a 32-bit integer, a double or a string.
// The number sits beside the text rather than in a variant with it, so that making and dropping
// a numeric argument costs no more than the number: the viewer passes three per cell.
class WVariant {
public:
    WVariant() = default;
    WVariant(std::int32_t value) : _type(Type::I4), _integer(value) {}
    WVariant(double value) : _type(Type::R8), _number(value) {}
    WVariant(WBString value) : _type(Type::BStr), _text(std::move(value)) {}
    // A result set to a number keeps no text.
    WVariant& operator=(std::int32_t value)
    {
        SetNumeric(Type::I4);
        _integer = value;
        return *this;
    }
    WVariant& operator=(double value)
    {
        SetNumeric(Type::R8);
        _number = value;
        return *this;
    }

    std::optional<std::int32_t> AsI4() const
    {
        if (_type == Type::I4)
            return _integer;
        return std::nullopt;
    }
    // An integer or a double, as a double.
    std::optional<double> AsNumber() const
    {
        if (_type == Type::R8)
            return _number;
        if (_type == Type::I4)
            return _integer;
        return std::nullopt;
    }
    const WBString* AsBString() const { return _type == Type::BStr ? &_text : nullptr; }

private:
    enum class Type { Empty, I4, R8, BStr };

    void SetNumeric(Type numeric)
    {
        if (_type == Type::BStr)
            _text = WBString();
        _type = numeric;
    }

    Type _type = Type::Empty;
    std::int32_t _integer = 0;
    double _number = 0.0;
    WBString _text;
};
