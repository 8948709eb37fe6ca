#pragma once

#include "engine/Korvane.hpp"

#include <cstdint>
#include <vector>

// A matrix written and read as a list of rows, through the matrix's own element access.
using MatrixRows = std::vector<std::vector<double>>;

inline Korvane MatrixOf(const MatrixRows& rows)
{
    const auto rowCount = static_cast<std::uint32_t>(rows.size());
    const auto colCount = static_cast<std::uint32_t>(rows.empty() ? 0 : rows.front().size());
    Korvane m(rowCount, colCount);
    for (std::uint32_t i = 1; i <= rowCount; ++i)
        for (std::uint32_t j = 1; j <= colCount; ++j)
            m.At(i, j) = rows[i - 1][j - 1];
    return m;
}

// Reads a copy, so the matrix given keeps its storage sharing as it was.
inline MatrixRows RowsOf(Korvane m)
{
    MatrixRows rows(m.Rows(), std::vector<double>(m.Cols()));
    for (std::uint32_t i = 1; i <= m.Rows(); ++i)
        for (std::uint32_t j = 1; j <= m.Cols(); ++j)
            rows[i - 1][j - 1] = m.At(i, j);
    return rows;
}
