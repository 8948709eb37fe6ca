#include "engine/HugePages.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// The advice may come after a block was written (a block reused in place): whatever the
// system does with it, and wherever the block starts, its values stay.
TEST(HugePagesTest, AdviceKeepsEveryValueOfTheBlock)
{
    std::vector<double> values(5u << 18);
    std::iota(values.begin(), values.end(), 1.0);
    for (std::size_t offset : {0u, 1u, 3u}) {
        HugePages::Advise(values.data() + offset, (values.size() - offset) * sizeof(double));
        HugePages::Advise(values.data() + offset, 0);
    }
    for (std::size_t k = 0; k < values.size(); ++k)
        ASSERT_EQ(values[k], static_cast<double>(k + 1)) << k;
}

} // namespace
