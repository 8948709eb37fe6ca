#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// A matrix size that the storage cannot hold: 2^29 elements or more, a count beyond 32 bits, or
// more memory than can be had. The message is meant for the user.
class MatrixStorageError : public std::runtime_error {
public:
    static constexpr std::uint64_t elementLimit = std::uint64_t{1} << 29;

    static MatrixStorageError TooLarge(std::uint64_t rows, std::uint64_t cols);
    static MatrixStorageError OutOfMemory(std::uint64_t rows, std::uint64_t cols);

private:
    explicit MatrixStorageError(const std::string& message);
};
