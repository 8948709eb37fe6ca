/*
 * Fills blocks of doubles from a single seeded generator that all the methods advance. The same
 * seed therefore gives the same data only while the calls keep their kind, sizes and order.
 * Special values are laid over a dense block, while sparse blocks are drawn on their own.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

// Deterministic test blocks: dense random values, sprinkled special values, sparse
// patterns with signed zeros.
class SampleBlocks {
public:
    using Block = std::vector<double>;

    explicit SampleBlocks(std::uint64_t seed) : engine(seed) {}

    Block Dense(std::size_t count)
    {
        std::uniform_real_distribution<double> value(-1.0, 1.0);
        Block block(count);
        for (double& v : block) {
            v = value(engine);
        }
        return block;
    }

    // Dense values with about one element in `every` replaced by a special value.
    Block Special(std::size_t count, unsigned every)
    {
        Block block = Dense(count);
        // `every` must be at least 1, as 0 would wrap around to the largest unsigned value. With 1
        // the whole block is replaced, with 5 about a fifth of it.
        std::uniform_int_distribution<unsigned> pick(0, every - 1);
        std::uniform_int_distribution<std::size_t> kind(0, SpecialValues().size() - 1);
        for (double& v : block) {
            if (pick(engine) == 0) {
                v = SpecialValues()[kind(engine)];
            }
        }
        return block;
    }

    // Mostly +-0.0, with about one element in `every` a small integer or a special value.
    Block Sparse(std::size_t count, unsigned every)
    {
        std::uniform_int_distribution<unsigned> pick(0, every - 1);
        std::uniform_int_distribution<int> small(-4, 4);
        std::uniform_int_distribution<int> sign(0, 1);
        Block block(count);
        for (double& v : block) {
            const double zero = sign(engine) ? -0.0 : 0.0;
            // The integers run from -4 to 4, and a drawn 0 becomes +0.0 whatever sign was drawn
            // for the filler.
            v = pick(engine) == 0 ? static_cast<double>(small(engine)) : zero;
        }
        return block;
    }

    static const std::vector<double>& SpecialValues()
    {
        // Products of these reach the edges of the arithmetic: the largest double squared
        // overflows to infinity, 1e-300 squared underflows to zero, and infinity times zero gives
        // NaN.
        static const std::vector<double> values = {
            0.0,
            -0.0,
            1.0,
            -1.0,
            std::numeric_limits<double>::infinity(),
            -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(),
            std::numeric_limits<double>::denorm_min(),
            -3 * std::numeric_limits<double>::denorm_min(),
            std::numeric_limits<double>::min() / 4,
            std::numeric_limits<double>::max(),
            1e-300,
        };
        return values;
    }

    // Shuffling with this generator moves the sequence on, so blocks drawn afterwards depend on
    // it.
    std::mt19937_64& Engine() { return engine; }

private:
    std::mt19937_64 engine;
};
