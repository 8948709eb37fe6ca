#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Element-by-element statements of the engine's bulk operations, written as plainly as
// the algorithms read, and the bit-for-bit comparison the kernels are held to.
class KernelReference {
public:
    using Block = std::vector<double>;

    static Block Product(const Block& a, const Block& b, std::uint32_t m, std::uint32_t k, std::uint32_t n)
    {
        Block c(std::size_t{m} * n);
        for (std::uint32_t i = 1; i <= m; ++i) {
            for (std::uint32_t j = 1; j <= n; ++j) {
                double sum = 0.0;
                for (std::uint32_t p = 1; p <= k; ++p) {
                    const double product = a[At(m, i, p)] * b[At(k, p, j)];
                    sum = product + sum;
                }
                c[At(m, i, j)] = sum;
            }
        }
        return c;
    }

    // Returns how many leading rows found their pivot on the diagonal.
    static std::uint32_t Reduce(Block& x, std::uint32_t rows, std::uint32_t cols)
    {
        std::uint32_t diagonal = 0;
        bool onDiagonal = true;
        for (std::uint32_t r = 1; r <= rows; ++r) {
            onDiagonal = PivotRow(x, rows, cols, r) == r && onDiagonal;
            diagonal += onDiagonal ? 1 : 0;
        }
        return diagonal;
    }

    // The same steps on a square block with columns beside it, but where a step finds +-0.0
    // on the diagonal, its row first changes places with the first row below that has a
    // value in that column. False, with x as far as it got, when there is none.
    static bool ReduceWithExchanges(Block& x, std::uint32_t rows, std::uint32_t cols)
    {
        for (std::uint32_t r = 1; r <= rows; ++r) {
            std::uint32_t k = r;
            while (k <= rows && IsZero(x[At(rows, k, r)])) {
                ++k;
            }
            if (k > rows) {
                return false;
            }
            for (std::uint32_t j = 1; j <= cols; ++j) {
                std::swap(x[At(rows, r, j)], x[At(rows, k, j)]);
            }
            PivotRow(x, rows, cols, r);
        }
        return true;
    }

    // True when both are NaN or when every bit agrees.
    static bool SameBits(double a, double b)
    {
        if (std::isnan(a) && std::isnan(b)) {
            return true;
        }
        std::uint64_t ua = 0;
        std::uint64_t ub = 0;
        std::memcpy(&ua, &a, sizeof a);
        std::memcpy(&ub, &b, sizeof b);
        return ua == ub;
    }

    // Compares the columns from firstColumn (1-based) on of two rows-high blocks.
    static ::testing::AssertionResult SameBlock(const Block& expected, const Block& actual, std::uint32_t rows,
                                                std::uint32_t firstColumn = 1)
    {
        if (expected.size() != actual.size()) {
            return ::testing::AssertionFailure() << "sizes differ";
        }
        const std::size_t from = rows == 0 ? 0 : std::size_t{firstColumn - 1} * rows;
        for (std::size_t q = from; q < expected.size(); ++q) {
            if (!SameBits(expected[q], actual[q])) {
                return ::testing::AssertionFailure()
                       << "element (" << q % rows + 1 << ", " << q / rows + 1 << "): expected " << Describe(expected[q])
                       << ", got " << Describe(actual[q]);
            }
        }
        return ::testing::AssertionSuccess();
    }

private:
    static std::size_t At(std::uint32_t rows, std::uint32_t i, std::uint32_t j)
    {
        return (i - 1) + std::size_t{j - 1} * rows;
    }

    static bool IsZero(double v) { return v == 0.0; }

    // The step's pivot column, 0 when it found none.
    static std::uint32_t PivotRow(Block& x, std::uint32_t rows, std::uint32_t cols, std::uint32_t r)
    {
        std::uint32_t c = 0;
        for (std::uint32_t j = r; j <= cols && c == 0; ++j) {
            if (!IsZero(x[At(rows, r, j)])) {
                c = j;
            }
        }
        if (c == 0) {
            return 0;
        }
        if (!(x[At(rows, r, c)] == 1.0)) {
            const double f = 1.0 / x[At(rows, r, c)];
            for (std::uint32_t k = 1; k <= cols; ++k) {
                x[At(rows, r, k)] = f * x[At(rows, r, k)];
            }
        }
        for (std::uint32_t i = 1; i <= rows; ++i) {
            const double v = x[At(rows, i, c)];
            if (i != r && !IsZero(v)) {
                const double f = -v;
                for (std::uint32_t k = 1; k <= cols; ++k) {
                    x[At(rows, i, k)] = x[At(rows, i, k)] + f * x[At(rows, r, k)];
                }
            }
        }
        return c;
    }

    static std::string Describe(double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g (%a)", v, v);
        return text;
    }
};
