#include "engine/Korvane.hpp"

#include "engine/HugePages.hpp"
#include "engine/MatrixStorageError.hpp"
#include "engine/RandomFill.hpp"
#include "engine/RandomGenerator.hpp"
#include "engine/algorithms/BlockTranspose.hpp"
#include "engine/algorithms/GaussJordan.hpp"
#include "engine/algorithms/MatrixProduct.hpp"
#include "engine/kernels/ElementwiseKernel.hpp"
#include "engine/threads/EngineThreads.hpp"
#include "platform/core/WTime.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>

namespace {

constexpr std::uint64_t countLimit = std::numeric_limits<std::uint32_t>::max();

// Element count of a rows x cols matrix, refused when the size lies outside the storage.
std::size_t CheckedCount(std::uint64_t rows, std::uint64_t cols)
{
    if (rows > countLimit || cols > countLimit || rows * cols >= MatrixStorageError::elementLimit)
        throw MatrixStorageError::TooLarge(rows, cols);
    return rows * cols;
}

// Runs action, reporting storage that cannot be had as the matrix error.
template <typename Action>
decltype(auto) StorageFor(std::uint64_t rows, std::uint64_t cols, Action action)
{
    try {
        return action();
    } catch (const std::bad_alloc&) {
        throw MatrixStorageError::OutOfMemory(rows, cols);
    }
}

bool IsZero(double v)
{
    return (std::bit_cast<std::uint64_t>(v) << 1) == 0;
}

// A place in a column-major block: the block, its row count, and the position of the place's
// first element.
template <typename Pointer>
struct BlockPlace {
    Pointer block;
    std::size_t rows;
    std::size_t first;
};

// Large copies divide their columns among threads, as the bulk operations do, so that fresh
// storage also takes its first page faults on several processors.
void CopyColumns(BlockPlace<const double*> from, BlockPlace<double*> to, std::uint32_t nRows, std::uint32_t nCols)
{
    if (nRows == 0 || nCols == 0)
        return;
    EngineThreads::ShareElements(std::size_t{nRows} * nCols, nCols, [&](std::size_t first, std::size_t end) {
        for (std::size_t j = first; j < end; ++j)
            std::copy_n(from.block + from.first + j * from.rows, nRows, to.block + to.first + j * to.rows);
    });
}

// Storage is zeroed by threads, each on its own stretch, for the same reason.
void FillZeros(double* block, std::size_t count)
{
    constexpr std::size_t stretch = 4096;
    const std::size_t stretches = (count + stretch - 1) / stretch;
    EngineThreads::ShareElements(count, stretches, [&](std::size_t first, std::size_t end) {
        std::fill(block + first * stretch, block + std::min(count, end * stretch), 0.0);
    });
}

} // namespace

// Builds the storage of a newRows x newCols matrix, lets fill write every element of it, and
// only then makes it this matrix's. Nothing is written twice: the storage is not zeroed first.
template <typename Fill>
void Korvane::Rebuild(std::uint64_t newRows, std::uint64_t newCols, Fill fill)
{
    const std::size_t count = CheckedCount(newRows, newCols);
    WArray<double> block;
    double* storage = StorageFor(newRows, newCols, [&] {
        block.SetCountForOverwrite(count);
        return block.UniqueData();
    });
    HugePages::Advise(storage, count * sizeof(double));
    if (count > 0)
        fill(storage);
    elements = std::move(block);
    rows = static_cast<std::uint32_t>(newRows);
    cols = static_cast<std::uint32_t>(newCols);
}

Korvane::Korvane(std::uint32_t r, std::uint32_t c)
{
    SetSize(r, c);
}

void Korvane::SetSize(std::uint32_t r, std::uint32_t c)
{
    if (r != rows || c != cols) {
        const std::size_t count = CheckedCount(r, c);
        StorageFor(r, c, [&] { elements.SetCountForOverwrite(count); });
        rows = r;
        cols = c;
    }
    if (ElementCount() > 0) {
        double* block = WritableBlock();
        HugePages::Advise(block, ElementCount() * sizeof(double));
        FillZeros(block, ElementCount());
    }
}

void Korvane::Reset(std::uint32_t r, std::uint32_t c)
{
    SetSize(r == 0 ? rows : r, c == 0 ? cols : c);
}

void Korvane::SetDiagonal(std::uint32_t r, std::uint32_t c, double v)
{
    Reset(r, c);
    const std::size_t diagonal = std::min(rows, cols);
    if (diagonal == 0)
        return;
    double* block = WritableBlock();
    for (std::size_t k = 0; k < diagonal; ++k)
        block[k * (std::size_t{rows} + 1)] = v;
}

void Korvane::Randomize(std::uint32_t r, std::uint32_t c, double scale)
{
    SeedRandom();
    Reset(r, c);
    if (ElementCount() == 0)
        return;
    RandomFill::Fill(WritableBlock(), rows, cols, scale);
}

std::int32_t Korvane::LinearIndex(std::uint32_t i, std::uint32_t j) const
{
    const std::uint32_t row = i == 0 ? rows : i;
    const std::uint32_t col = j == 0 ? cols : j;
    return static_cast<std::int32_t>(rows * (col - 1) + row - 1);
}

double& Korvane::At(std::uint32_t i, std::uint32_t j)
{
    GrowToInclude(i, j);
    return ElementAt(LinearIndex(i, j));
}

double& Korvane::Element(std::uint32_t i, std::uint32_t j)
{
    return At(i, j);
}

double& Korvane::AtLinear(std::int32_t k)
{
    return ElementAt(k);
}

Korvane Korvane::SubMatrix(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc)
{
    if (nr == 0)
        nr = rows - r0 + 1;
    if (nc == 0)
        nc = cols - c0 + 1;
    const bool plainBlock =
        r0 >= 1 && c0 >= 1 && std::uint64_t{r0} + nr - 1 <= countLimit && std::uint64_t{c0} + nc - 1 <= countLimit;
    return plainBlock ? CopyOfBlock(r0, c0, nr, nc) : CopyElementByElement(r0, c0, nr, nc);
}

// The block lies at 1-based positions of the grown source: grow once, then copy it whole. The
// growth happens on a copy that becomes this matrix only when everything has succeeded.
Korvane Korvane::CopyOfBlock(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc)
{
    if (std::size_t{nr} * nc == 0)
        return Korvane(nr, nc);
    // Without growth the block is read as it stands, so this matrix takes it for its own first.
    if (std::uint64_t{r0} + nr - 1 <= rows && std::uint64_t{c0} + nc - 1 <= cols)
        ReadBlock();
    Korvane source = *this;
    source.GrowToInclude(r0 + nr - 1, c0 + nc - 1);
    Korvane result;
    result.Rebuild(nr, nc, [&](double* block) {
        CopyColumns({source.Block(), source.rows, (r0 - 1) + std::size_t{c0 - 1} * source.rows}, {block, nr, 0}, nr,
                    nc);
    });
    *this = source;
    return result;
}

// Index 0 (the last row or column as the source has grown so far) or indices that wrap past
// 2^32: read one element at a time. Reads that stay within this matrix take place on it;
// reads that grow it take place on a copy, so that a failure leaves this matrix unchanged.
Korvane Korvane::CopyElementByElement(std::uint32_t r0, std::uint32_t c0, std::uint32_t nr, std::uint32_t nc)
{
    Korvane result(nr, nc);
    const auto within = [](std::uint32_t first, std::uint32_t count, std::uint32_t limit) {
        return std::uint64_t{first} + count <= std::uint64_t{limit} + 1;
    };
    if (within(r0, nr, rows) && within(c0, nc, cols)) {
        result.CopyElementsFrom(*this, r0, c0);
        return result;
    }
    Korvane source = *this;
    result.CopyElementsFrom(source, r0, c0);
    *this = source;
    return result;
}

// Element (i, j) of this matrix = source (r0 + i - 1, c0 + j - 1), rows outer.
void Korvane::CopyElementsFrom(Korvane& source, std::uint32_t r0, std::uint32_t c0)
{
    for (std::uint32_t i = 1; i <= rows; ++i)
        for (std::uint32_t j = 1; j <= cols; ++j)
            At(i, j) = source.At(r0 + i - 1, c0 + j - 1);
}

void Korvane::AppendColumns(const Korvane& b)
{
    if (rows != b.rows)
        return;
    const std::size_t firstAppended = ElementCount();
    Rebuild(rows, std::uint64_t{cols} + b.cols, [&](double* block) {
        CopyColumns({Block(), rows, 0}, {block, rows, 0}, rows, cols);
        CopyColumns({AppendedBlock(b), rows, 0}, {block, rows, firstAppended}, rows, b.cols);
    });
}

void Korvane::AppendRows(const Korvane& b)
{
    if (cols != b.cols)
        return;
    const std::size_t newRows = std::size_t{rows} + b.rows;
    Rebuild(newRows, cols, [&](double* block) {
        CopyColumns({Block(), rows, 0}, {block, newRows, 0}, rows, cols);
        CopyColumns({AppendedBlock(b), b.rows, 0}, {block, newRows, rows}, b.rows, cols);
    });
}

// b's block for reading: b takes it for its own first, unless it shares it with this matrix,
// which is about to give its reference up.
const double* Korvane::AppendedBlock(const Korvane& b) const
{
    return b.Block() == Block() ? b.Block() : b.ReadBlock();
}

Korvane Korvane::Transpose() const
{
    Korvane result(cols, rows);
    if (ElementCount() > 0)
        BlockTranspose::Transpose(ReadBlock(), result.WritableBlock(), rows, cols);
    return result;
}

std::uint32_t Korvane::FindPivotColumn(std::uint32_t row, std::uint32_t start)
{
    for (std::uint64_t c = start; c <= cols; ++c)
        if (!IsZero(Element(row, static_cast<std::uint32_t>(c))))
            return static_cast<std::uint32_t>(c);
    return 0;
}

void Korvane::ScaleRow(std::uint32_t row, double f)
{
    for (std::uint64_t k = 1; k <= cols; ++k) {
        const auto col = static_cast<std::uint32_t>(k);
        Element(row, col) = f * Element(row, col);
    }
}

void Korvane::AddRowMultiple(std::uint32_t src, std::uint32_t dst, double f)
{
    for (std::uint64_t k = 1; k <= cols; ++k) {
        const auto col = static_cast<std::uint32_t>(k);
        Element(dst, col) = Element(dst, col) + f * Element(src, col);
    }
}

void Korvane::PivotRow(std::uint32_t r)
{
    const std::uint32_t c = FindPivotColumn(r, r);
    if (c == 0)
        return;
    const double pivot = Element(r, c);
    if (pivot != 1.0)
        ScaleRow(r, 1.0 / pivot);
    for (std::uint64_t i = 1; i <= rows; ++i) {
        const auto row = static_cast<std::uint32_t>(i);
        const double v = Element(row, c);
        if (row != r && !IsZero(v))
            AddRowMultiple(r, row, -v);
    }
}

void Korvane::RowReduce()
{
    ReduceFrom(1);
}

std::uint32_t Korvane::ReduceFrom(std::uint64_t firstNeededColumn)
{
    if (ElementCount() == 0 || firstNeededColumn > cols)
        return 0;
    double* block = WritableBlock();
    return StorageFor(rows, cols, [&] {
        return GaussJordan::Reduce(block, rows, cols, static_cast<std::uint32_t>(firstNeededColumn));
    });
}

Korvane Korvane::ReducedBeside(const Korvane& b, std::uint32_t& diagonal) const
{
    return RightOfReduced(Augment(*this, b), diagonal);
}

Korvane Korvane::RightOfReduced(Korvane augmented, std::uint32_t& diagonal) const
{
    diagonal = augmented.ReduceFrom(std::uint64_t{cols} + 1);
    return augmented.SubMatrix(1, cols + 1, 0, 0);
}

// Augment(*this, IdentityOfShape()) in one piece, without a matrix for the identity of its
// own.
Korvane Korvane::BesideIdentity() const
{
    Korvane result = *this;
    result.Rebuild(rows, std::uint64_t{cols} * 2, [&](double* block) {
        CopyColumns({Block(), rows, 0}, {block, rows, 0}, rows, cols);
        double* identity = block + ElementCount();
        FillZeros(identity, ElementCount());
        for (std::size_t k = 0; k < std::min(rows, cols); ++k)
            identity[k * (std::size_t{rows} + 1)] = 1.0;
    });
    return result;
}

Korvane Korvane::IdentityOfShape() const
{
    Korvane identity;
    identity.SetDiagonal(rows, cols, 1.0);
    return identity;
}

Korvane Korvane::Inverse() const
{
    std::uint32_t diagonal = 0;
    return RightOfReduced(BesideIdentity(), diagonal);
}

const double* Korvane::ReadBlock() const
{
    return StorageFor(rows, cols, [&] { return elements.UniqueData(); });
}

double* Korvane::WritableBlock()
{
    return const_cast<double*>(ReadBlock());
}

double& Korvane::ElementAt(std::int32_t k)
{
    return StorageFor(rows, cols, [&]() -> double& { return elements[k]; });
}

void Korvane::GrowToInclude(std::uint32_t i, std::uint32_t j)
{
    if (i <= rows && j <= cols)
        return;
    const std::uint32_t newRows = std::max(i, rows);
    const std::uint32_t newCols = std::max(j, cols);
    Rebuild(newRows, newCols, [&](double* block) {
        FillZeros(block, std::size_t{newRows} * newCols);
        CopyColumns({Block(), rows, 0}, {block, newRows, 0}, rows, cols);
    });
}

Korvane Korvane::Combine(const Korvane& a, const Korvane& b, ElementwiseOperation operation)
{
    Korvane result;
    if (a.rows != b.rows || a.cols != b.cols)
        return result;
    result.SetSize(a.rows, a.cols);
    if (result.ElementCount() > 0)
        operation(a.ReadBlock(), b.ReadBlock(), result.WritableBlock(), result.ElementCount());
    return result;
}

Korvane operator+(const Korvane& a, const Korvane& b)
{
    return Korvane::Combine(a, b, ElementwiseKernel::Add);
}

Korvane operator-(const Korvane& a, const Korvane& b)
{
    return Korvane::Combine(a, b, ElementwiseKernel::Subtract);
}

Korvane operator-(const Korvane& a)
{
    Korvane result(a.rows, a.cols);
    if (result.ElementCount() > 0)
        ElementwiseKernel::Negate(a.ReadBlock(), result.WritableBlock(), result.ElementCount());
    return result;
}

Korvane operator*(const Korvane& a, const Korvane& b)
{
    Korvane result;
    if (a.cols != b.rows)
        return result;
    result.Rebuild(a.rows, b.cols, [&](double* block) {
        StorageFor(a.rows, b.cols,
                   [&] { MatrixProduct::Multiply(a.ReadBlock(), b.ReadBlock(), block, a.rows, a.cols, b.cols); });
    });
    return result;
}

Korvane Augment(const Korvane& a, const Korvane& b)
{
    Korvane result = a;
    result.AppendColumns(b);
    return result;
}

Korvane LeftDivide(const Korvane& a, const Korvane& b)
{
    std::uint32_t diagonal = 0;
    return a.ReducedBeside(b, diagonal);
}

Korvane Transposed(const Korvane& a)
{
    return a.Transpose();
}

Korvane Inverted(const Korvane& a)
{
    return a.Inverse();
}

void SeedRandom()
{
    const WTime now = WTime::CurrentUTC();
    RandomGenerator::Seed(now.Day() * 1000u + now.Milliseconds() + now.Second());
}

double RandomValue(double scale)
{
    return RandomGenerator::Scaled(RandomGenerator::Draw(), scale);
}
