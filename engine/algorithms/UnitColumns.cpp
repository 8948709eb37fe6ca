#include "engine/algorithms/UnitColumns.hpp"

#include <algorithm>
#include <cstring>

UnitColumns::UnitColumns(double* x, std::size_t rows, std::size_t cols, std::size_t needed)
    : x(x), rows(rows), cols(cols), begin(needed), deferredBegin(cols)
{
    if (needed >= cols || cols - needed < 2 || cols - needed > rows) {
        return;
    }
    for (std::size_t k = needed; k < cols; ++k) {
        if (!IsUnitColumn(x + k * rows, rows, k - needed)) {
            return;
        }
    }
    deferredBegin = needed;
}

void UnitColumns::CatchUp(std::size_t column, std::size_t row)
{
    if (!Deferring()) {
        return;
    }
    const std::size_t last = cols - 1;
    const std::size_t stop = std::min(std::max(column, begin + row), last);
    const double* representative = x + last * rows;
    for (std::size_t k = deferredBegin; k < stop; ++k) {
        double* target = x + k * rows;
        std::copy(representative, representative + rows, target);
        target[k - begin] = 1.0;
        target[last - begin] = 0.0;
    }
    deferredBegin = std::max(deferredBegin, stop);
    if (deferredBegin == last) {
        deferredBegin = cols;
    }
}

bool UnitColumns::IsUnitColumn(const double* column, std::size_t rows, std::size_t one)
{
    for (std::size_t i = 0; i < rows; ++i) {
        const double expected = i == one ? 1.0 : 0.0;
        if (std::memcmp(&column[i], &expected, sizeof expected) != 0) {
            return false;
        }
    }
    return true;
}
