#pragma once

#include "platform/core/WTypes.hpp"

#include <string>

// Names a resource by its text name ("ID_FormMain") or its number (106); the resource script
// keeps a numeric name as its decimal digits, so both are looked up by Name().
class WResourceID {
public:
    WResourceID(const char* name) : _name(name), _number(0), _isNumber(false) {}
    WResourceID(WInt number) : _name(std::to_string(number)), _number(number), _isNumber(true) {}

    const std::string& Name() const { return _name; }
    WBool IsNumber() const { return _isNumber; }
    WInt Number() const { return _number; }

private:
    std::string _name;
    WInt _number;
    WBool _isNumber;
};
