// Compares vectors, quaternions and matrices float by float, allowing for rounding.
#pragma once

#include <numbers>

#include <gtest/gtest.h>

#include "zumi/math/GMhComponents.h"

inline constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

template <GMhValue T>
testing::AssertionResult Near(const T& actual, const T& expected) {
    for (int index = 0; index < T::kCount; ++index) {
        if (GMhAbs(actual[index] - expected[index]) < 1e-5f) continue;
        return testing::AssertionFailure()
               << "float " << index << " is " << actual[index] << ", not " << expected[index];
    }
    return testing::AssertionSuccess();
}
