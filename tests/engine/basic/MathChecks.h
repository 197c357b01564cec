// Comparisons of vectors and rotations that allow for rounding.
#pragma once

#include <gtest/gtest.h>

#include "engine/basic/Quaternion.h"

namespace test {

inline testing::AssertionResult Near(const X7::Vector3f& actual, const X7::Vector3f& expected,
                                     float tolerance = 1e-4f) {
    if (actual.GetDistanceTo(expected) < tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ' ' << actual.y << ' ' << actual.z;
}

inline testing::AssertionResult SameRotation(const X7::Quaternion& actual, const X7::Quaternion& expected) {
    testing::AssertionResult forward = Near(actual.GetForward(), expected.GetForward());
    return forward ? Near(actual.GetUp(), expected.GetUp()) : forward;
}

}  // namespace test
