#pragma once

#include "platform/core/WArray.hpp"

#include <cstddef>
#include <cstdint>

// A matrix of doubles with value semantics. Elements are stored column by column in a shared
// block that a copy gets for itself when it first accesses an element or changes size, so no
// operation on one copy shows in another. Indices are 1-based; index 0 means the last row or
// column. A size of 2^29 elements or more, or storage that cannot be had, throws
// MatrixStorageError and leaves the matrix as it was.
class Korvane {
public:
    Korvane() = default;
    // r x c zeros.
    Korvane(std::uint32_t r, std::uint32_t c);
    Korvane(const Korvane& m) = default;
    Korvane& operator=(const Korvane& m) = default;
    ~Korvane() = default;

    std::uint32_t& Rows() { return rows; }
    std::uint32_t& Cols() { return cols; }
    std::uint32_t Rows() const { return rows; }
    std::uint32_t Cols() const { return cols; }

    // r x c with every element 0.0, also when the size does not change.
    void SetSize(std::uint32_t r, std::uint32_t c);
    // Like SetSize; a count of 0 keeps the current one.
    void Reset(std::uint32_t r, std::uint32_t c);
    // Reset, then v on the leading diagonal.
    void SetDiagonal(std::uint32_t r, std::uint32_t c, double v);
    // Reseeds the generator from the clock, resets, then fills row by row with values in
    // [0, scale].
    void Randomize(std::uint32_t r, std::uint32_t c, double scale);

    // 0-based position of (i, j) in the block, in 32-bit arithmetic.
    std::int32_t LinearIndex(std::uint32_t i, std::uint32_t j) const;
    // Element (i, j); grows the matrix with zeros (rows first) when (i, j) lies outside it.
    double& At(std::uint32_t i, std::uint32_t j);
    double& Element(std::uint32_t i, std::uint32_t j);
    // Element at 0-based position k of the block, without growth.
    double& AtLinear(std::int32_t k);
    // Element (i, j) inside the matrix for reading only: a shared block stays shared, so a
    // viewer of the matrix costs no copy of it. 0.0 where the block holds no such element.
    double Value(std::uint32_t i, std::uint32_t j) const
    {
        const std::size_t k = std::size_t{i} - 1 + (std::size_t{j} - 1) * rows;
        return k < elements.Count() ? elements.Data()[k] : 0.0;
    }

    // Copy of nr x nc elements from (r0, c0); a count of 0 runs to the last row or column.
    // Reading beyond this matrix grows it first.
    Korvane SubMatrix(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc);
    // Appends b on the right when the row counts agree; otherwise nothing changes.
    void AppendColumns(const Korvane& b);
    // Appends b below when the column counts agree; otherwise nothing changes.
    void AppendRows(const Korvane& b);
    Korvane Transpose() const;

    // First column from start on whose element in row is not +-0.0, else 0.
    std::uint32_t FindPivotColumn(std::uint32_t row, std::uint32_t start);
    void ScaleRow(std::uint32_t row, double f);
    // Row dst += f * row src.
    void AddRowMultiple(std::uint32_t src, std::uint32_t dst, double f);
    // One Gauss-Jordan step on row r, without row exchanges.
    void PivotRow(std::uint32_t r);
    void RowReduce();
    // Right half of the reduced [this | I], I of this matrix's shape.
    Korvane Inverse() const;

    friend Korvane operator+(const Korvane& a, const Korvane& b);
    friend Korvane operator-(const Korvane& a, const Korvane& b);
    friend Korvane operator-(const Korvane& a);
    friend Korvane operator*(const Korvane& a, const Korvane& b);
    friend Korvane LeftDivide(const Korvane& a, const Korvane& b);
    // Inverse and left division with row exchanges where the reduction needs them.
    friend class SquareSolver;

private:
    std::size_t ElementCount() const { return std::size_t{rows} * cols; }
    const double* Block() const { return elements.Data(); }
    // The block for reading its elements, made this matrix's own first when it is shared, as
    // reading an element makes it.
    const double* ReadBlock() const;
    double* WritableBlock();
    double& ElementAt(std::int32_t k);

    void GrowToInclude(std::uint32_t i, std::uint32_t j);
    template <typename Fill>
    void Rebuild(std::uint64_t newRows, std::uint64_t newCols, Fill fill);
    Korvane CopyOfBlock(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc);
    Korvane CopyElementByElement(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc);
    void CopyElementsFrom(Korvane& source, std::uint32_t r0, std::uint32_t c0);
    const double* AppendedBlock(const Korvane& b) const;
    // The Gauss-Jordan steps of RowReduce; columns before firstNeededColumn may be left stale.
    // Returns how many leading rows found their pivot on the diagonal.
    std::uint32_t ReduceFrom(std::uint64_t firstNeededColumn);
    // The columns after this matrix's own of the reduced [this | b]; `diagonal` receives how
    // many leading rows of the reduction found their pivot on the diagonal.
    Korvane ReducedBeside(const Korvane& b, std::uint32_t& diagonal) const;
    // The columns after this matrix's own of `augmented` (this matrix with columns appended),
    // reduced; `diagonal` as for ReducedBeside.
    Korvane RightOfReduced(Korvane augmented, std::uint32_t& diagonal) const;
    // [this | I], I of this matrix's shape.
    Korvane BesideIdentity() const;
    // This matrix's shape with 1.0 on the leading diagonal.
    Korvane IdentityOfShape() const;

    using ElementwiseOperation = void (*)(const double*, const double*, double*, std::size_t);
    static Korvane Combine(const Korvane& a, const Korvane& b, ElementwiseOperation operation);

    // Mutable: reading the elements of a constant operand gives it its own block.
    mutable WArray<double> elements;
    std::uint32_t rows = 0;
    std::uint32_t cols = 0;
};

Korvane operator+(const Korvane& a, const Korvane& b);
// a - b; 0 x 0 unless the sizes are equal.
Korvane operator-(const Korvane& a, const Korvane& b);
Korvane operator-(const Korvane& a);
// 0 x 0 unless a.Cols() equals b.Rows().
Korvane operator*(const Korvane& a, const Korvane& b);
// Copy of a with b's columns appended.
Korvane Augment(const Korvane& a, const Korvane& b);
// Right block of the reduced [a | b]: a.Rows() x 0 when the row counts differ.
Korvane LeftDivide(const Korvane& a, const Korvane& b);
Korvane Transposed(const Korvane& a);
Korvane Inverted(const Korvane& a);

// Seeds the generator from the current UTC time.
void SeedRandom();
// One random value in [0, scale].
double RandomValue(double scale);
