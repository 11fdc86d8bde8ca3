#include "qelcore/utility/TwoEndedVector.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qelcore::utility;

namespace {

struct Step {
    bool inserts;
    std::size_t index;
};

} // namespace

// Every step at the front, the back or in between, also while room is made, against a vector.
TEST(TwoEndedVector, KeepsTheOrderOfAVectorWhereverValuesComeAndGo)
{
    const std::vector<Step> steps = {{true, 0}, {true, 0}, {true, 9}, {true, 0}, {true, 0}, {true, 0},
        {true, 2}, {true, 5}, {false, 0}, {true, 0}, {false, 3}, {false, 0}, {true, 1}, {true, 0}, {true, 0},
        {true, 0}, {true, 0}, {true, 99}, {false, 10}, {false, 5}, {false, 0}};
    TwoEndedVector<int> values;
    std::vector<int> expected;
    int next = 0;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const auto [inserts, index] = steps[step];
        if (inserts) {
            values.insert(index, next);
            expected.insert(expected.begin() + static_cast<long>(std::min(index, expected.size())), next++);
        } else {
            values.erase(index);
            expected.erase(expected.begin() + static_cast<long>(index));
        }
        ASSERT_EQ(std::vector<int>(values.begin(), values.end()), expected) << "after step " << step;
    }

    const TwoEndedVector<int> moved = std::move(values);
    EXPECT_EQ(std::vector<int>(moved.begin(), moved.end()), expected);
}
