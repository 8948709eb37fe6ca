/*
 * Checks EvaluationTable::Evaluate against a table that pairs operator words with zero, one or two
 * labelled matrices. Cases() builds the rows, the parameterised test runs once for each row, and
 * each run compares three things: the message, the expression text and the result. A row that
 * expects a message expects neither text nor result, and some rows expect none of the three. The
 * matrices are small enough to work the expected numbers out by hand.
 */
#include "app/EvaluationTable.hpp"
#include "tests/engine/MatrixRows.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One operand of a row. It holds the matrix by value, so a row owns what the test later points
// into.
struct Given {
    Korvane matrix;
    const char* label;
};

// An aggregate, so each row in Cases() is a brace list in the order of these fields. A new field
// belongs at the end, or every row has to change.
struct Case {
    const char* title;
    const char* word;
    // In the order they are handed to Evaluate; the first is the left operand in the text.
    std::vector<Given> operands;
    // The expression text; null when the operator does not apply. A result without elements
    // is listed as nothing.
    const char* text;
    MatrixRows result;
    // The message; null for none.
    const char* message;
};

// GoogleTest finds this through the namespace of Case, so it has to stay beside the struct.
// Failure output then shows the title rather than the bytes of the row.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.title;
}

// The messages are compared as whole strings, so a changed word or full stop in the table's
// wording fails the rows that use it.
const char* const needsOne = "Operation needs only one parameter.";
const char* const needsTwo = "Operation needs two parameters.";
const char* const nullOperation = "Null Operation. No operator used.";
const char* const sameSize = "Operation needs matrices of the same size.";
const char* const innerSizes = "Operation needs as many columns in the first matrix as rows in the second.";
const char* const squareDivisor = "Operation needs a square first matrix with as many rows as the second.";
const char* const square = "Operation needs a square matrix.";
const char* const singular = "Matrix is singular.";

std::vector<Case> Cases()
{
    // The determinant is 1*4 - 2*3 = -2, so the inverse is {{-2, 1}, {1.5, -0.5}}, which the "inv"
    // rows expect.
    const Korvane regular = MatrixOf({{1, 2}, {3, 4}});
    const Korvane other = MatrixOf({{5, 6}, {7, 8}});
    // The zero in the top left corner cannot serve as a pivot, so elimination has to swap the rows
    // first. The matrix is its own inverse.
    const Korvane exchange = MatrixOf({{0, 1}, {1, 0}});
    // The second row is twice the first: 1*4 - 2*2 = 0, hence singular.
    const Korvane proportional = MatrixOf({{1, 2}, {2, 4}});
    // Singular as a divisor or for "inv", and also of another size than the 2 by 2 matrices, which
    // the mismatch row for "add" uses.
    const Korvane zeros(3, 3);
    const Korvane wide = MatrixOf({{1, 2, 3}, {4, 5, 6}});
    const Korvane column = MatrixOf({{1}, {2}});
    // Not square, so it is refused by "inv" and as the first matrix of "div", even though its six
    // rows match those of sixBySix.
    const Korvane sixByOne(6, 1);
    const Korvane sixBySix = MatrixOf({{1, 0, 0, 0, 0, 0},
                                       {0, 1, 0, 0, 0, 0},
                                       {0, 0, 1, 0, 0, 0},
                                       {0, 0, 0, 1, 0, 0},
                                       {0, 0, 0, 0, 1, 0},
                                       {0, 0, 0, 0, 0, 1}});
    const Korvane empty;
    // The first operand of "div" is the divisor: {{2, 0}, {0, 4}} into {{2, 4}, {8, 1}} halves the
    // first row and quarters the second, giving {{1, 2}, {2, 0.25}}. Words match by case, so
    // "Copy" gives nothing at all. A 2 by 0 matrix times a 0 by 3 one is 2 by 3 and all zeros,
    // since each element is a sum of no terms. In a product, a quotient or behind a prefix sign, a
    // label such as A+B gets brackets.
    return {
        // No operand: only the empty word says anything.
        {"CopyOfNothing", "copy", {}, nullptr, {}, nullptr},
        {"AddOfNothing", "add", {}, nullptr, {}, nullptr},
        {"SubOfNothing", "sub", {}, nullptr, {}, nullptr},
        {"MulOfNothing", "mul", {}, nullptr, {}, nullptr},
        {"DivOfNothing", "div", {}, nullptr, {}, nullptr},
        {"XpsOfNothing", "xps", {}, nullptr, {}, nullptr},
        {"InvOfNothing", "inv", {}, nullptr, {}, nullptr},
        {"NoWordNoOperand", "", {}, nullptr, {}, nullOperation},
        {"OtherWordNoOperand", "pow", {}, nullptr, {}, nullptr},
        // One operand.
        {"CopyOfRandom", "copy", {{regular, "Random"}}, "Random", {{1, 2}, {3, 4}}, nullptr},
        {"AddOfOne", "add", {{regular, "A"}}, "A", {{1, 2}, {3, 4}}, nullptr},
        {"AddOfOneSignedKeepsTheBareLabel", "add", {{regular, "A+B"}}, "A+B", {{1, 2}, {3, 4}}, nullptr},
        {"SubOfOne", "sub", {{regular, "B"}}, "-B", {{-1, -2}, {-3, -4}}, nullptr},
        {"SubOfSigned", "sub", {{regular, "A+B"}}, "-(A+B)", {{-1, -2}, {-3, -4}}, nullptr},
        {"MulOfOne", "mul", {{regular, "A"}}, nullptr, {}, needsTwo},
        {"DivOfOne", "div", {{regular, "A"}}, nullptr, {}, needsTwo},
        {"XpsOfTestMatrix", "xps", {{wide, "Test Matrix"}}, "~Test Matrix", {{1, 4}, {2, 5}, {3, 6}}, nullptr},
        {"XpsOfSigned", "xps", {{column, "C-D"}}, "~(C-D)", {{1, 2}}, nullptr},
        {"XpsOfEmpty", "xps", {{empty, "A"}}, "~A", {}, nullptr},
        {"InvOfRegular", "inv", {{regular, "A"}}, "!A", {{-2, 1}, {1.5, -0.5}}, nullptr},
        {"InvOfSigned", "inv", {{regular, "A+B"}}, "!(A+B)", {{-2, 1}, {1.5, -0.5}}, nullptr},
        {"InvNeedingARowExchange", "inv", {{exchange, "A"}}, "!A", {{0, 1}, {1, 0}}, nullptr},
        {"InvOfZeros", "inv", {{zeros, "Zeros"}}, nullptr, {}, singular},
        {"InvOfProportionalRows", "inv", {{proportional, "A"}}, nullptr, {}, singular},
        {"InvOfTheTestVector", "inv", {{sixByOne, "Test Vector"}}, nullptr, {}, square},
        {"InvOfWide", "inv", {{wide, "A"}}, nullptr, {}, square},
        {"InvOfEmpty", "inv", {{empty, "A"}}, "!A", {}, nullptr},
        {"NoWordOneOperand", "", {{regular, "A"}}, nullptr, {}, nullOperation},
        {"OtherWordOneOperand", "Copy", {{regular, "A"}}, nullptr, {}, nullptr},
        // Two operands.
        {"CopyOfTwo", "copy", {{regular, "A"}, {other, "B"}}, nullptr, {}, needsOne},
        {"XpsOfTwo", "xps", {{regular, "A"}, {other, "B"}}, nullptr, {}, needsOne},
        {"InvOfTwo", "inv", {{regular, "A"}, {other, "B"}}, nullptr, {}, needsOne},
        {"AddNameAndComment", "add", {{regular, "A"}, {other, "Identity"}}, "A+Identity", {{6, 8}, {10, 12}}, nullptr},
        {"MulNameAndComment",
         "mul",
         {{regular, "A"}, {other, "Identity"}},
         "A*Identity",
         {{19, 22}, {43, 50}},
         nullptr},
        {"SubOfTwoSigned", "sub", {{other, "A+B"}, {regular, "C-D"}}, "A+B-C-D", {{4, 4}, {4, 4}}, nullptr},
        {"AddOfTwoSigned", "add", {{regular, "A+B"}, {regular, "C-D"}}, "A+B+C-D", {{2, 4}, {6, 8}}, nullptr},
        {"MulOfTwoSigned", "mul", {{regular, "A+B"}, {other, "C-D"}}, "(A+B)*(C-D)", {{19, 22}, {43, 50}}, nullptr},
        {"MulOfTheSecondSigned", "mul", {{regular, "A"}, {other, "C-D"}}, "A*(C-D)", {{19, 22}, {43, 50}}, nullptr},
        {"DivOfTwoSigned",
         "div",
         {{MatrixOf({{2, 0}, {0, 4}}), "A+B"}, {MatrixOf({{2, 4}, {8, 1}}), "C-D"}},
         "(A+B)/(C-D)",
         {{1, 2}, {2, 0.25}},
         nullptr},
        {"DivNeedingARowExchange", "div", {{exchange, "A"}, {column, "B"}}, "A/B", {{2}, {1}}, nullptr},
        {"DivBySingular", "div", {{proportional, "A"}, {column, "B"}}, nullptr, {}, singular},
        {"DivOfUnequalRowCounts", "div", {{regular, "A"}, {Korvane(3, 1), "B"}}, nullptr, {}, squareDivisor},
        {"DivOfTheTestVectorByTheTestMatrix",
         "div",
         {{sixByOne, "Test Vector"}, {sixBySix, "Test Matrix"}},
         nullptr,
         {},
         squareDivisor},
        {"DivByNoColumns", "div", {{regular, "A"}, {MatrixOf({{}, {}}), "B"}}, "A/B", {{}, {}}, nullptr},
        {"MulOfMismatchedSizes", "mul", {{wide, "A"}, {wide, "B"}}, nullptr, {}, innerSizes},
        {"AddOfUnequalSizes", "add", {{regular, "A"}, {zeros, "B"}}, nullptr, {}, sameSize},
        {"SubOfUnequalSizes",
         "sub",
         {{regular, "A"}, {MatrixOf({{1, 2}, {3, 4}, {5, 6}}), "B"}},
         nullptr,
         {},
         sameSize},
        {"AddOfEmptyAndNot", "add", {{empty, "A"}, {regular, "B"}}, nullptr, {}, sameSize},
        {"AddOfTwoEmpty", "add", {{empty, "A"}, {empty, "B"}}, "A+B", {}, nullptr},
        {"MulOfEmptyInnerSizes",
         "mul",
         {{Korvane(2, 0), "A"}, {Korvane(0, 3), "B"}},
         "A*B",
         {{0, 0, 0}, {0, 0, 0}},
         nullptr},
        {"NoWordTwoOperands", "", {{regular, "A"}, {other, "B"}}, nullptr, {}, nullOperation},
        {"OtherWordTwoOperands", "pow", {{regular, "A"}, {other, "B"}}, nullptr, {}, nullptr},
    };
}

// Needs no state of its own; it only ties the Case parameter to the suite name that the
// instantiation below repeats.
class EvaluationTableTest : public testing::TestWithParam<Case> {};

TEST_P(EvaluationTableTest, GivesTheResultAndItsTextOrSaysWhyThereIsNone)
{
    const Case& c = GetParam();
    std::vector<EvaluationTable::Operand> operands;
    // The loop variable has to be a reference: the operand keeps the address of the matrix, and a
    // copy would be gone after each pass.
    for (const Given& given : c.operands)
        operands.push_back({&given.matrix, given.label});
    const EvaluationTable::Outcome outcome = EvaluationTable::Evaluate(c.word, operands);
    // A null message becomes "(none)" on both sides, so no string is built from a null pointer,
    // and an empty message still differs from no message.
    EXPECT_EQ(outcome.message ? std::string(outcome.message) : "(none)", c.message ? c.message : "(none)");
    // A null text in the row stands for an empty text in the outcome.
    EXPECT_EQ(outcome.text.Std(), c.text ? c.text : "");
    EXPECT_EQ(RowsOf(outcome.result), c.result);
}

// The titles become the last part of the test names, as in
// WordsByOperands/EvaluationTableTest.GivesTheResultAndItsTextOrSaysWhyThereIsNone/AddOfOne.
// GoogleTest therefore needs them unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(WordsByOperands, EvaluationTableTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.title); });

} // namespace
