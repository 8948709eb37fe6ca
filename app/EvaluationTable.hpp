#pragma once

#include "engine/Korvane.hpp"
#include "platform/core/WString.hpp"

#include <span>

// What "=" gives for an operator word and the operands in the slots: a result with the
// expression text that becomes its comment, or the message that says why there is none.
// Only true results are given: sizes that do not fit and singular matrices get a message.
class EvaluationTable {
public:
    // A listed matrix taken as an operand, with the label it shows in the expression.
    struct Operand {
        const Korvane* matrix = nullptr;
        WString label;
    };

    // A result without rows or columns is no result; a message, when there is one, is shown.
    struct Outcome {
        Korvane result;
        WString text;
        const char* message = nullptr;
    };

    // The first and, when there are two, the second slot's operand; none, one or two.
    static Outcome Evaluate(const WString& word, std::span<const Operand> operands);

    // True when the label holds a "+" or a "-".
    static bool NeedsParentheses(const WString& label);
};
