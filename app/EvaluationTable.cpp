/*
 * Turns an operator word and its operands into a result with expression text, or into a message.
 * Evaluate looks the word up in a constant table whose rows hold a one-operand form, a two-operand
 * form or both, and the operand count picks the form. WithOne and WithTwo test the sizes first,
 * then apply the operation and build the text. Nothing is kept between calls, and exceptions from
 * the matrix code pass through to the caller.
 */
#include "app/EvaluationTable.hpp"

#include "engine/algorithms/SquareSolver.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

const char* const needsOneParameter = "Operation needs only one parameter.";
const char* const needsTwoParameters = "Operation needs two parameters.";
const char* const nullOperation = "Null Operation. No operator used.";
const char* const needsSameSize = "Operation needs matrices of the same size.";
const char* const needsInnerSizes = "Operation needs as many columns in the first matrix as rows in the second.";
const char* const needsSquareDivisor = "Operation needs a square first matrix with as many rows as the second.";
const char* const needsSquare = "Operation needs a square matrix.";
const char* const singular = "Matrix is singular.";

// A result, or none when the matrix is singular.
using Result = std::optional<Korvane>;

// An operator on one operand or on two: the sign its expression writes, whether each label
// is wrapped in parentheses when it holds a sign, when the sizes fit and the message when
// they do not, and the operation.
struct Unary {
    const char* sign;
    bool wrap;
    bool (*fits)(const Korvane& x);
    // Null where the size test is Always, which cannot fail.
    const char* misfit;
    Result (*apply)(const Korvane& x);
};

struct Binary {
    const char* sign;
    bool wrap;
    bool (*fits)(const Korvane& a, const Korvane& b);
    const char* misfit;
    Result (*apply)(const Korvane& a, const Korvane& b);
};

// An operator word; a missing form means that the operator needs the other operand count.
struct Operator {
    const char* word;
    std::optional<Unary> one;
    std::optional<Binary> two;
};

bool Always(const Korvane&)
{
    return true;
}

bool Square(const Korvane& x)
{
    return x.Rows() == x.Cols();
}

bool SameSize(const Korvane& a, const Korvane& b)
{
    return a.Rows() == b.Rows() && a.Cols() == b.Cols();
}

bool InnerSizesAgree(const Korvane& a, const Korvane& b)
{
    return a.Cols() == b.Rows();
}

// A 3x3 first matrix goes with a 3x2 second one; a 2x3 second one is refused, because 3 rows do
// not match 2.
bool SquareWithRowsOf(const Korvane& a, const Korvane& b)
{
    return Square(a) && a.Rows() == b.Rows();
}

Result TrueResult(const SquareSolver::Solution& solution)
{
    // Only Singular empties the result; any other outcome passes its value on.
    if (solution.outcome == SquareSolver::Outcome::Singular)
        return std::nullopt;
    return solution.value;
}

// The order of the rows has no meaning, but the words must match the operator box's text exactly.
// A std::nullopt in place of a form makes Evaluate refuse that operand count, so apply is never
// reached with the wrong number of operands.
const Operator operators[] = {
    {"copy", Unary{"", false, Always, nullptr, [](const Korvane& x) -> Result { return x; }}, std::nullopt},
    {"add", Unary{"", false, Always, nullptr, [](const Korvane& x) -> Result { return x; }},
     Binary{"+", false, SameSize, needsSameSize, [](const Korvane& a, const Korvane& b) -> Result { return a + b; }}},
    {"sub", Unary{"-", true, Always, nullptr, [](const Korvane& x) -> Result { return -x; }},
     Binary{"-", false, SameSize, needsSameSize, [](const Korvane& a, const Korvane& b) -> Result { return a - b; }}},
    {"mul", std::nullopt,
     Binary{"*", true, InnerSizesAgree, needsInnerSizes,
            [](const Korvane& a, const Korvane& b) -> Result { return a * b; }}},
    {"div", std::nullopt,
     Binary{"/", true, SquareWithRowsOf, needsSquareDivisor,
            [](const Korvane& a, const Korvane& b) { return TrueResult(SquareSolver::LeftDivide(a, b)); }}},
    {"xps", Unary{"~", true, Always, nullptr, [](const Korvane& x) -> Result { return Transposed(x); }}, std::nullopt},
    {"inv",
     Unary{"!", true, Square, needsSquare, [](const Korvane& x) { return TrueResult(SquareSolver::Inverse(x)); }},
     std::nullopt},
};

WString Wrapped(const WString& label, bool wrap)
{
    // With wrap set, A+B becomes (A+B) while A*B stays bare. Labels can be free comment text, so a
    // hyphen in a word brings parentheses too.
    return wrap && EvaluationTable::NeedsParentheses(label) ? "(" + label + ")" : label;
}

EvaluationTable::Outcome Refused(const char* message)
{
    return {Korvane(), WString(), message};
}

EvaluationTable::Outcome Listed(const Result& result, const WString& text)
{
    // The sizes have been tested by now, so a missing result can only come from TrueResult, and
    // the singular message fits.
    return result ? EvaluationTable::Outcome{*result, text} : Refused(singular);
}

// The one-operand result is computed from a copy of the listed matrix.
EvaluationTable::Outcome WithOne(const Unary& op, Korvane x, const WString& label)
{
    if (!op.fits(x))
        return Refused(op.misfit);
    return Listed(op.apply(x), op.sign + Wrapped(label, op.wrap));
}

EvaluationTable::Outcome WithTwo(const Binary& op, const EvaluationTable::Operand& a, const EvaluationTable::Operand& b)
{
    if (!op.fits(*a.matrix, *b.matrix))
        return Refused(op.misfit);
    // Labels A+B and C under mul give (A+B)*C.
    return Listed(op.apply(*a.matrix, *b.matrix), Wrapped(a.label, op.wrap) + op.sign + Wrapped(b.label, op.wrap));
}

} // namespace

EvaluationTable::Outcome EvaluationTable::Evaluate(const WString& word, std::span<const Operand> operands)
{
    if (word.IsEmpty())
        return Refused(nullOperation);
    const Operator* const op =
        std::find_if(std::begin(operators), std::end(operators), [&](const Operator& o) { return word == o.word; });
    // An unknown word or no operand gives an outcome without a message, so the caller stays
    // silent. The empty word is answered earlier, even without operands.
    if (op == std::end(operators) || operands.empty())
        return {};
    // With one operand, add returns a copy of it, while mul and div have no such form and ask for
    // two.
    if (operands.size() == 1)
        return op->one ? WithOne(*op->one, *operands[0].matrix, operands[0].label) : Refused(needsTwoParameters);
    return op->two ? WithTwo(*op->two, operands[0], operands[1]) : Refused(needsOneParameter);
}

bool EvaluationTable::NeedsParentheses(const WString& label)
{
    // A sign at index 0 counts as well, so the label -A is wrapped when it is negated again:
    // -(-A).
    return label.Position('+') >= 0 || label.Position('-') >= 0;
}
