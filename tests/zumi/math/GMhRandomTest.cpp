#include <climits>

#include <gtest/gtest.h>

#include "zumi/math/GMhRandom.h"

namespace {

// The smallest and the largest of enough draws to see every 15-bit number.
template <class Draw>
auto Extremes(Draw draw) {
    std::pair extremes(draw(), draw());
    for (int count = 0; count < 600000; ++count) {
        const auto value = draw();
        extremes = {std::min(extremes.first, value), std::max(extremes.second, value)};
    }
    return extremes;
}

TEST(GMhRandom, IntegersCoverTheirRangeOrWindow) {
    EXPECT_EQ(GMhRandRange(5, 4), 5);
    EXPECT_EQ(GMhRand(5, 4, 5, 100, 1), 5);
    EXPECT_LE(GMhRandRange(INT_MIN, INT_MAX), INT_MIN + 32767);
    EXPECT_EQ(Extremes([] { return GMhRandRange(1, 65535); }), std::pair(1, 32768));
    EXPECT_EQ(Extremes([] { return GMhRand(1, 254, 0, 60, 5); }), std::pair(1, 254));
    EXPECT_EQ(Extremes([] { return GMhRand(0, 99, 0, 100, 5); }), std::pair(-10, 9));
    EXPECT_EQ(Extremes([] { return GMhRand(0, 99, 0, 50, 5); }), std::pair(-10, 99));
    EXPECT_EQ(Extremes([] { return GMhRand(0, 3, 2, 100, 5); }), std::pair(0, 3));
}

TEST(GMhRandom, FloatsComeInSteps) {
    EXPECT_EQ(GMhRandFloat(1, 1.00005f), 1);
    EXPECT_EQ(GMhRandFloat(2, 1, 2, 10, 100, 1), 2);
    EXPECT_EQ(Extremes([] { return GMhRandFloat(-300, 400); }), std::pair(-300.0f, -296.7233f));
    EXPECT_EQ(Extremes([] { return GMhRandFloat(0, 1, -1, 4, 100, 2); }), std::pair(0.0f, 0.75f));
    EXPECT_EQ(Extremes([] { return GMhRandFloat(0, 10, 10, 4, 100, 5); }), std::pair(9.0f, 10.75f));
}

}  // namespace
