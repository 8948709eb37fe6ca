#pragma once

#include "platform/core/WString.hpp"
#include "platform/core/WTypes.hpp"

// The record the matrix creator edits: the caller fills it (SetFDXDefaults first) and reads it
// back after OK. Sizes travel as the texts the user typed; type is 1 zeros, 2 identity,
// 3 random, 0 none chosen.
struct FormInfoFDXStruct {
    FormInfoFDXStruct() = default;
    FormInfoFDXStruct(const FormInfoFDXStruct&) = delete;
    FormInfoFDXStruct& operator=(const FormInfoFDXStruct&) = delete;

    WString name;
    WString rows;
    WString columns;
    WLong type = 0;
    WString index;
    WString comment;
};
