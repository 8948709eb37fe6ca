#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/algorithms/PendingSteps.hpp"

class UnitColumns;

// Gauss-Jordan row reduction on a raw column-major block, without row exchanges.
// Step r searches row r from column r for the first entry that is not +-0.0, scales
// the row by the rounded reciprocal of that pivot (unless it is exactly +1.0), and
// adds fl(-v * pivot row) to every other row whose entry v in the pivot column is not
// +-0.0.
class GaussJordan {
public:
    // Runs the steps for rows 1 .. rows of the rows x cols block. Columns before
    // firstNeededColumn (1-based) are exact only up to and including their own step:
    // no later step reads them, so they may be left stale. Working space is obtained
    // before anything changes: std::bad_alloc leaves x as it was. Returns how many leading
    // rows found their pivot on the diagonal: rows when all of them did; otherwise the next
    // row met +-0.0 on its diagonal.
    static std::uint32_t Reduce(double* x, std::uint32_t rows, std::uint32_t cols, std::uint32_t firstNeededColumn = 1);

private:
    // The rows x cols block under reduction; columns from `needed` (0-based) are kept exact.
    struct Block {
        double* x;
        std::size_t rows;
        std::size_t cols;
        std::size_t needed;
    };
    // A panel's own rows are [first, last); its columns are [first, end).
    struct Panel {
        std::size_t first;
        std::size_t end;
        std::size_t last;
    };

    static Panel PanelFrom(const Block& block, std::size_t first);
    static std::size_t TakePanel(PendingSteps& pending, const Block& block, Panel panel, std::size_t& diagonal);
    static bool TakeNextBesideUpdate(PendingSteps& current, PendingSteps& next, const Block& block, Panel panel,
                                     Panel following, const UnitColumns& units, std::size_t& r,
                                     std::size_t& diagonal);
    static PendingSteps::Columns RepresentativeColumn(const Block& block, const UnitColumns& units);
    static void PlainStep(const Block& block, std::size_t r);
};
