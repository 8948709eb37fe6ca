/*
 * Builds the two storage errors, each naming the requested size; the factories only return the
 * error, and the caller throws it.
 */
#include "engine/MatrixStorageError.hpp"

namespace {

std::string SizeText(std::uint64_t rows, std::uint64_t cols)
{
    return std::to_string(rows) + " x " + std::to_string(cols);
}

} // namespace

MatrixStorageError::MatrixStorageError(const std::string& message) : std::runtime_error(message) {}

MatrixStorageError MatrixStorageError::TooLarge(std::uint64_t rows, std::uint64_t cols)
{
    // The limit itself is already refused, hence "fewer than": 536870912 elements are one too
    // many.
    return MatrixStorageError("A " + SizeText(rows, cols) + " matrix is too large: a matrix holds fewer than " +
                              std::to_string(elementLimit) + " elements.");
}

MatrixStorageError MatrixStorageError::OutOfMemory(std::uint64_t rows, std::uint64_t cols)
{
    return MatrixStorageError("There is not enough memory for a " + SizeText(rows, cols) + " matrix.");
}
