/*
 * Tests inversion and left division of square systems, both the values and the reported outcome. A
 * table of small matrices fixes the outcomes by hand. The larger tests build column-by-column
 * blocks, solve them, and compare with an elementwise reduction that makes row exchanges, or with
 * the library's own inverse and left division where no exchange is needed. A last test checks that
 * solving leaves its operands alone, even when they are copies of one another.
 */
#include "engine/algorithms/SquareSolver.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/KernelPathTest.hpp"
#include "tests/engine/KernelReference.hpp"
#include "tests/engine/MatrixRows.hpp"
#include "tests/engine/SampleBlocks.hpp"

namespace {

using Block = std::vector<double>;
using Outcome = SquareSolver::Outcome;

// Outcomes are compared by name, so that a failed check prints a word and not the number behind
// the enumerator.
const char* NameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Regular:
        return "regular";
    case Outcome::Exchanged:
        return "exchanged";
    case Outcome::Singular:
        return "singular";
    case Outcome::Unfit:
        return "unfit";
    }
    return "?";
}

// One hand-worked system. When `result` is empty the test checks only the size of the answer,
// against resultRows and resultCols, which stay 0 x 0 unless a case sets them.
struct SolveCase {
    const char* title;
    MatrixRows a;
    // Empty for the inverse.
    MatrixRows b;
    Outcome outcome;
    MatrixRows result;
    // For matrices without rows, which rows of vectors cannot show.
    std::uint32_t resultRows = 0;
    std::uint32_t resultCols = 0;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, in place
// of a dump of its bytes.
void PrintTo(const SolveCase& c, std::ostream* out)
{
    *out << c.title;
}

const double inf = std::numeric_limits<double>::infinity();

// Some values rest on rounding: 1/49 is rounded, and 49 times that gives 0.9999999999999999, so
// dividing 49 by 49 is expected to miss 1. In ExchangeOnlyAtTheSecondStep, subtracting the first
// row leaves 0 0 1 and 0 1 2, so the second pivot is 0 until those rows change places. The last
// case has two rows without columns on the right and is expected to be regular although its matrix
// starts with a zero pivot.
const std::vector<SolveCase> solveCases = {
    {"RegularInverse", {{1, 2}, {3, 4}}, {}, Outcome::Regular, {{-2, 1}, {1.5, -0.5}}},
    {"RegularInverseScaledByTheRoundedReciprocal", {{49}}, {}, Outcome::Regular, {{1.0 / 49}}},
    {"ExchangeAtTheFirstStep", {{0, 1}, {1, 0}}, {}, Outcome::Exchanged, {{0, 1}, {1, 0}}},
    {"ExchangeWithScaledPivots", {{0, 2}, {4, 0}}, {}, Outcome::Exchanged, {{0, 0.25}, {0.5, 0}}},
    {"ExchangeOnlyAtTheSecondStep",
     {{1, 1, 1}, {1, 1, 2}, {1, 2, 3}},
     {},
     Outcome::Exchanged,
     {{1, 1, -1}, {1, -2, 1}, {-1, 1, 0}}},
    {"ExchangeWithTheFirstRowBelowThatHasAValue",
     {{0, 0, 1}, {0, 2, 0}, {4, 0, 0}},
     {},
     Outcome::Exchanged,
     {{0, 0, 0.25}, {0, 0.5, 0}, {1, 0, 0}}},
    {"NegativeZeroOnTheDiagonalIsExchanged", {{-0.0, 1}, {1, 0}}, {}, Outcome::Exchanged, {{0, 1}, {1, 0}}},
    {"ZeroMatrixIsSingular", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {}, Outcome::Singular, {}},
    {"ProportionalRowsAreSingular", {{1, 2}, {2, 4}}, {}, Outcome::Singular, {}},
    {"ZeroColumnIsSingular", {{0, 1}, {0, 1}}, {}, Outcome::Singular, {}},
    {"SingularAfterAnExchange", {{0, 1, 1}, {1, 0, 0}, {1, 1, 1}}, {}, Outcome::Singular, {}},
    {"InfinityIsAPivotLikeAnyOtherValue", {{inf}}, {}, Outcome::Regular, {{0}}},
    {"NonSquareInverse", {{1, 2, 3}, {4, 5, 6}}, {}, Outcome::Unfit, {}},
    {"TallInverse", {{1}, {2}, {3}, {4}, {5}, {6}}, {}, Outcome::Unfit, {}},
    {"EmptyInverse", {}, {}, Outcome::Regular, {}},
    {"RegularDivision", {{2, 0}, {0, 4}}, {{2, 4}, {8, 1}}, Outcome::Regular, {{1, 2}, {2, 0.25}}},
    {"DivisionByThePlainStepsRounding", {{49}}, {{49}}, Outcome::Regular, {{0.9999999999999999}}},
    {"DivisionWithAnExchange", {{0, 1}, {1, 0}}, {{5, 6}, {7, 8}}, Outcome::Exchanged, {{7, 8}, {5, 6}}},
    {"DivisionByAZeroDivisor", {{0}}, {{5}}, Outcome::Singular, {}},
    {"DivisionBySingular", {{1, 2}, {2, 4}}, {{1}, {1}}, Outcome::Singular, {}},
    {"DivisionWithANonSquareFirst", {{1}, {2}}, {{1, 2}, {3, 4}}, Outcome::Unfit, {}},
    {"DivisionWithUnequalRowCounts", {{1, 2}, {3, 4}}, {{1}, {2}, {3}}, Outcome::Unfit, {}},
    {"DivisionOfNoColumns", {{0, 1}, {1, 0}}, {{}, {}}, Outcome::Regular, {}, 2, 0},
};

class SquareSolverCases : public testing::TestWithParam<SolveCase> {};

TEST_P(SquareSolverCases, GiveTheTrueResultOrSayWhyThereIsNone)
{
    const SolveCase& c = GetParam();
    const Korvane a = MatrixOf(c.a);
    // A right side with no rows selects the inverse. Two rows without columns, {{}, {}}, are not
    // empty in this sense and go to the division.
    const SquareSolver::Solution solution =
        c.b.empty() ? SquareSolver::Inverse(a) : SquareSolver::LeftDivide(a, MatrixOf(c.b));
    EXPECT_EQ(NameOf(solution.outcome), std::string(NameOf(c.outcome)));
    if (c.result.empty()) {
        EXPECT_EQ(solution.value.Rows(), c.resultRows);
        EXPECT_EQ(solution.value.Cols(), c.resultCols);
    } else {
        // Compares with == and no tolerance, so the table's values must be exact. A zero matches
        // either sign here, and a NaN would never match.
        EXPECT_EQ(RowsOf(solution.value), c.result);
    }
}

// The titles become part of the test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, SquareSolverCases, testing::ValuesIn(solveCases),
                         [](const testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.title); });

Korvane MatrixOfBlock(const Block& block, std::uint32_t rows, std::uint32_t cols)
{
    // The block must hold exactly rows * cols values, since its length alone decides how many
    // elements are written.
    Korvane m(rows, cols);
    for (std::size_t k = 0; k < block.size(); ++k) {
        m.AtLinear(static_cast<std::int32_t>(k)) = block[k];
    }
    return m;
}

Block BlockOf(Korvane m)
{
    // The size is widened before multiplying, so that the product is not formed in 32 bits.
    Block block(std::size_t{m.Rows()} * m.Cols());
    for (std::size_t k = 0; k < block.size(); ++k) {
        block[k] = m.AtLinear(static_cast<std::int32_t>(k));
    }
    return block;
}

// The rows of an upper triangular matrix, dense above a diagonal without zeros, in a
// random order: every step but those whose row happens to be in place needs an exchange.
Block ShuffledTriangular(SampleBlocks& samples, std::uint32_t n, bool special)
{
    // With one special value in about 2n elements, an n x n block gets about n / 2 of them, and
    // those drawn below the diagonal are dropped.
    const Block values = special ? samples.Special(std::size_t{n} * n, 2 * n) : samples.Dense(std::size_t{n} * n);
    std::vector<std::uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin(), order.end(), samples.Engine());
    Block a(std::size_t{n} * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            // Row i of the triangle lands in row order[i]. With order {2, 0, 1} the only row with
            // a value in column 0 is row 2, so the first step must fetch it from there.
            const double v = values[i + j * n];
            // A diagonal zero of either sign becomes 1.0, which keeps a pivot available in each
            // column. Infinities and NaNs stay as drawn.
            a[order[i] + j * n] = i == j && v == 0.0 ? 1.0 : v;
        }
    }
    return a;
}

// Dense with n added on the diagonal, so that the reduction needs no exchange, but for a
// +-0.0 placed on the diagonal where the steps before have not touched it yet.
Block DenseWithZeroFirstPivot(SampleBlocks& samples, std::uint32_t n, bool negative)
{
    Block a = samples.Dense(std::size_t{n} * n);
    for (std::size_t i = 0; i < n; ++i) {
        a[i + i * n] += n;
    }
    // With n = 1 this is the whole matrix, which is then singular. From n = 2 on, the first step
    // has to bring up another row.
    a[0] = negative ? -0.0 : 0.0;
    return a;
}

// Small integers, mostly +-0.0, so that elimination meets exact zeros on the diagonal and
// singular matrices alike.
Block SparseIntegers(SampleBlocks& samples, std::uint32_t n)
{
    // About half the elements are drawn from the nine integers -4 to 4, of which one is 0, so some
    // 5 in 9 elements are zeros.
    return samples.Sparse(std::size_t{n} * n, 2);
}

Block Regular(SampleBlocks& samples, std::uint32_t n)
{
    Block a = samples.Dense(std::size_t{n} * n);
    for (std::size_t i = 0; i < n; ++i) {
        // The values drawn lie between -1 and 1, so the diagonal is at least n - 1, while the
        // other n - 1 elements of a row add up to at most n - 1 in magnitude.
        a[i + i * n] += n;
    }
    return a;
}

// The columns after a's of [a | b] reduced element by element with the exchanges (none when
// the plain steps find every pivot on the diagonal), and the outcome the solver is to give.
struct Expected {
    // Exchanged means that a solution exists but the reduction without exchanges could not
    // complete all n steps.
    Outcome outcome;
    // An n-row block with the solution, empty when the outcome is singular.
    Block right;
};

Expected ReduceWithExchanges(const Block& a, const Block& b, std::uint32_t n, std::uint32_t m)
{
    Block x = a;
    // Appending b's columns behind a's works as a plain insert because both blocks are stored by
    // columns and have n rows.
    x.insert(x.end(), b.begin(), b.end());
    // The reduction changes its block, so the trial without exchanges gets a copy of its own,
    // taken before x is reduced.
    Block plain = x;
    const bool regular = KernelReference::Reduce(plain, n, n + m) == n;
    if (!KernelReference::ReduceWithExchanges(x, n, n + m)) {
        return {Outcome::Singular, {}};
    }
    // The first n * n elements held a and are dropped; what follows is the reduced right side.
    return {regular ? Outcome::Regular : Outcome::Exchanged, Block(x.begin() + std::size_t{n} * n, x.end())};
}

void ExpectSolvedLikeTheElementwiseSteps(const std::string& name, const Block& a, std::uint32_t n)
{
    // Reducing [a | identity] leaves the inverse on the right, so one reference routine serves
    // both operations.
    Block identity(std::size_t{n} * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        identity[i + i * n] = 1.0;
    }
    // Seeding with n gives matrices of one size the same right side, and leaves the caller's
    // generator where it was.
    SampleBlocks samples(n);
    const std::uint32_t m = 3;
    const Block b = samples.Dense(std::size_t{n} * m);
    const Korvane matrix = MatrixOfBlock(a, n, n);
    const struct {
        const char* operation;
        SquareSolver::Solution solution;
        Expected expected;
    } results[] = {
        {"inverse", SquareSolver::Inverse(matrix), ReduceWithExchanges(a, identity, n, n)},
        {"left division", SquareSolver::LeftDivide(matrix, MatrixOfBlock(b, n, m)), ReduceWithExchanges(a, b, n, m)},
    };
    for (const auto& r : results) {
        const std::string what = name + ", " + std::to_string(n) + " x " + std::to_string(n) + ", " + r.operation;
        EXPECT_EQ(NameOf(r.solution.outcome), std::string(NameOf(r.expected.outcome))) << what;
        // For a singular matrix the expected block is empty, so the solver's value must hold no
        // elements either.
        EXPECT_TRUE(KernelReference::SameBlock(r.expected.right, BlockOf(r.solution.value), n)) << what;
    }
}

// Every path at every thread count.
class SquareSolverTest : public KernelPathThreadsTest {};

TEST_P(SquareSolverTest, ExchangesGiveTheBitsOfTheElementwiseStepsWithTheSameExchanges)
{
    SampleBlocks samples(11);
    // All sizes draw from one generator, so adding, removing or reordering a size or a line below
    // changes the matrices that come after it.
    for (std::uint32_t n : {1u, 2u, 5u, 33u, 64u, 65u, 130u, 200u}) {
        ExpectSolvedLikeTheElementwiseSteps("shuffled triangular", ShuffledTriangular(samples, n, false), n);
        ExpectSolvedLikeTheElementwiseSteps("shuffled special triangular", ShuffledTriangular(samples, n, true), n);
        ExpectSolvedLikeTheElementwiseSteps("zero first pivot", DenseWithZeroFirstPivot(samples, n, false), n);
        ExpectSolvedLikeTheElementwiseSteps("negative zero first pivot", DenseWithZeroFirstPivot(samples, n, true), n);
        ExpectSolvedLikeTheElementwiseSteps("sparse integers", SparseIntegers(samples, n), n);
    }
}

TEST_P(SquareSolverTest, RegularMatricesKeepTheBitsOfTheInverseAndTheLeftDivision)
{
    SampleBlocks samples(12);
    for (std::uint32_t n : {1u, 7u, 129u, 200u}) {
        // The heavy diagonal is what makes the regular outcome certain enough to demand below; a
        // plain dense block could need an exchange.
        const Korvane a = MatrixOfBlock(Regular(samples, n), n, n);
        const Korvane b = MatrixOfBlock(samples.Dense(std::size_t{n} * 2), n, 2);
        const SquareSolver::Solution inverse = SquareSolver::Inverse(a);
        const SquareSolver::Solution quotient = SquareSolver::LeftDivide(a, b);
        EXPECT_EQ(NameOf(inverse.outcome), std::string("regular"));
        EXPECT_EQ(NameOf(quotient.outcome), std::string("regular"));
        // Here the reference is the library's own Inverted and LeftDivide, so the solver must
        // agree with them to the bit when no exchange happens.
        EXPECT_TRUE(KernelReference::SameBlock(BlockOf(Inverted(a)), BlockOf(inverse.value), n)) << n;
        EXPECT_TRUE(KernelReference::SameBlock(BlockOf(LeftDivide(a, b)), BlockOf(quotient.value), n)) << n;
    }
}

TEST_P(SquareSolverTest, OperandsAreLeftAsTheyWere)
{
    SampleBlocks samples(13);
    const std::uint32_t n = 40;
    const Block start = ShuffledTriangular(samples, n, false);
    const Korvane a = MatrixOfBlock(start, n, n);
    const Korvane b = MatrixOfBlock(samples.Dense(n), n, 1);
    // A second matrix made from a, which may share its storage. Reducing in place without first
    // detaching would show in both.
    const Korvane shared = a;
    // The exchanged outcome proves that rows really had to move, so the comparisons with `start`
    // are not passed by a solver that had nothing to change.
    EXPECT_EQ(NameOf(SquareSolver::LeftDivide(a, b).outcome), std::string("exchanged"));
    EXPECT_EQ(NameOf(SquareSolver::Inverse(shared).outcome), std::string("exchanged"));
    EXPECT_TRUE(KernelReference::SameBlock(start, BlockOf(a), n));
    EXPECT_TRUE(KernelReference::SameBlock(start, BlockOf(shared), n));
}

INSTANTIATE_ON_EACH_KERNEL_PATH_AND_THREAD_COUNT(SquareSolverTest);

} // namespace
