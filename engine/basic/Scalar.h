// The scalar helpers that the engine's math shares: its tolerance, its rounding and the conversions of colour bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace X7 {

inline constexpr float kTolerance = 1e-6f;
inline constexpr float kPi = std::numbers::pi_v<float>;

// To the nearest integer, halves to even. It saturates, and NaN gives 0.
inline int32_t RoundToInt(float value) {
    constexpr float kLargestInt = 2147483520.0f;
    if (std::isnan(value)) return 0;
    return static_cast<int32_t>(std::lrintf(std::clamp(value, -kLargestInt, kLargestInt)));
}
inline int32_t FloatToInt(float value) {
    return RoundToInt(value);
}

inline uint8_t UnitToByte(float unit) {
    return static_cast<uint8_t>(std::clamp(RoundToInt(unit * 255.0f), 0, 255));
}
constexpr float ByteToUnit(uint8_t byte) {
    return std::min(byte * (1.0f / 255.0f), 1.0f);
}
constexpr float ByteToSignedUnit(uint8_t byte) {
    return std::clamp(byte * (2.0f / 255.0f) - 1.0f, -1.0f, 1.0f);
}

inline float Sqrt(float value) {
    return std::sqrt(value);
}
inline float Abs(float value) {
    return std::fabs(value);
}
inline bool IsZero(float value) {
    return Abs(value) < kTolerance;
}
inline bool IsNotZero(float value) {
    return Abs(value) > kTolerance;
}

// Rounding pushes the cosines and sines of unit values just past 1; these forgive that.
inline float Acos(float cosine) {
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}
inline float Asin(float sine) {
    return std::asin(std::clamp(sine, -1.0f, 1.0f));
}

}  // namespace X7
