// The scalar functions and constants of the math library. Angles are radians unless a name ends in "Deg".
#pragma once

#include <algorithm>
#include <cmath>

inline constexpr float kGMhDegToRad = 0.017453292f;
inline constexpr float kGMhRadToDeg = 57.29578f;
// Lengths, determinants and denominators below this count as zero.
inline constexpr float kGMhTolerance = 0.00001f;

inline float GMhDegToRad(float degrees) {
    return degrees * kGMhDegToRad;
}
inline float GMhRadToDeg(float radians) {
    return radians * kGMhRadToDeg;
}
inline float GMhAbs(float x) {
    return x > 0 ? x : -x;
}
inline float GMhSqrt(float x) {
    return std::sqrt(x);
}
inline float GMhSin(float radians) {
    return static_cast<float>(std::sin(double{radians}));
}
inline float GMhCos(float radians) {
    return static_cast<float>(std::cos(double{radians}));
}
inline float GMhTan(float radians) {
    return static_cast<float>(std::tan(double{radians}));
}
inline float GMhSinDeg(float degrees) {
    return GMhSin(GMhDegToRad(degrees));
}
inline float GMhCosDeg(float degrees) {
    return GMhCos(GMhDegToRad(degrees));
}
inline float GMhTanDeg(float degrees) {
    return GMhTan(GMhDegToRad(degrees));
}
inline float GMhAsin(float x) {
    return static_cast<float>(std::asin(double{x}));
}
inline float GMhAcos(float x) {
    return static_cast<float>(std::acos(std::clamp(double{x}, -1.0, 1.0)));
}
inline float GMhAtan(float x) {
    return static_cast<float>(std::atan(double{x}));
}
inline float GMhAtan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}
inline float GMhAsinDeg(float x) {
    return GMhRadToDeg(GMhAsin(x));
}
inline float GMhAcosDeg(float x) {
    return GMhRadToDeg(GMhAcos(x));
}
inline float GMhAtanDeg(float x) {
    return GMhRadToDeg(GMhAtan(x));
}
inline float GMhAtan2Deg(float y, float x) {
    return GMhRadToDeg(GMhAtan2(y, x));
}

// Whether `value` lies between the two ends, in whichever order they come.
inline bool GMhIsBetween(float end, float otherEnd, float value) {
    return otherEnd > end ? end <= value && value <= otherEnd : otherEnd <= value && value <= end;
}

inline bool GMhIsUnitLengthSquared(float lengthSquared) {
    return GMhIsBetween(0.9f, 1.1f, lengthSquared);
}

// The n-th float of an array, a vector or a matrix. The index is not checked.
inline float* GMhFloatAt(void* floats, int n) {
    return static_cast<float*>(floats) + n;
}
inline const float* GMhFloatAt(const void* floats, int n) {
    return static_cast<const float*>(floats) + n;
}
