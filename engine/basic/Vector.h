// Points and directions: pixels (Vector2i), the plane (Vector2f) and space (Vector3f), where +X is right, +Y forward
// and +Z up.
#pragma once

#include "engine/basic/Scalar.h"

namespace X7 {

struct Color4ub;

struct Vector2i {
    int16_t x = 0;
    int16_t y = 0;

    constexpr Vector2i() = default;
    // Keeps the low 16 bits of each.
    constexpr Vector2i(int x, int y) : x(static_cast<int16_t>(x)), y(static_cast<int16_t>(y)) {}

    constexpr void Set(int newX, int newY) { *this = {newX, newY}; }
    constexpr bool IsZero() const { return x == 0 && y == 0; }
    constexpr bool operator==(const Vector2i&) const = default;
    constexpr Vector2i operator+(Vector2i v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2i operator-(Vector2i v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2i& operator+=(Vector2i v) { return *this = *this + v; }
    constexpr Vector2i& operator-=(Vector2i v) { return *this = *this - v; }
};

struct Vector2f {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2f() = default;
    constexpr Vector2f(float x, float y) : x(x), y(y) {}
    constexpr explicit Vector2f(Vector2i v) : x(v.x), y(v.y) {}

    constexpr void Set(float newX, float newY) { *this = {newX, newY}; }
    constexpr void Set(Vector2i v) { *this = Vector2f(v); }
    constexpr float MagnitudeSquared() const { return x * x + y * y; }
    float Magnitude() const { return Sqrt(MagnitudeSquared()); }
    // One too short to have a direction becomes (0, 1).
    void Normalize() {
        const float length = Magnitude();
        *this = length > kTolerance ? Vector2f(x / length, y / length) : Vector2f(0.0f, 1.0f);
    }

    bool operator==(const Vector2f& v) const { return X7::IsZero(x - v.x) && X7::IsZero(y - v.y); }
    constexpr Vector2f operator+(Vector2f v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2f operator-(Vector2f v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2f operator*(float factor) const { return {x * factor, y * factor}; }
    // Pixels as fractions of a size.
    constexpr Vector2f operator/(Vector2i size) const { return {x / size.x, y / size.y}; }
    constexpr Vector2f& operator+=(Vector2f v) { return *this = *this + v; }
    constexpr Vector2f& operator-=(Vector2f v) { return *this = *this - v; }
    constexpr Vector2f& operator*=(float factor) { return *this = *this * factor; }
};

struct Vector3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3f() = default;
    constexpr Vector3f(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3f(float all) : x(all), y(all), z(all) {}
    // The unit normal that a colour encodes.
    explicit Vector3f(const Color4ub& color);

    constexpr void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }
    constexpr void Set(float all) { *this = Vector3f(all); }
    constexpr void Add(float dx, float dy, float dz) { *this += Vector3f(dx, dy, dz); }
    constexpr void Flip() { *this = -*this; }

    constexpr Vector3f operator-() const { return {-x, -y, -z}; }
    constexpr Vector3f operator+(const Vector3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3f operator-(const Vector3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3f operator+(Vector2f v) const { return {x + v.x, y + v.y, z}; }
    constexpr Vector3f operator+(float all) const { return *this + Vector3f(all); }
    constexpr Vector3f operator-(float all) const { return *this - Vector3f(all); }
    constexpr Vector3f operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3f operator/(float divisor) const { return *this * (1.0f / divisor); }
    constexpr Vector3f& operator+=(const Vector3f& v) { return *this = *this + v; }
    constexpr Vector3f& operator-=(const Vector3f& v) { return *this = *this - v; }
    constexpr Vector3f& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3f& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr float Dot(const Vector3f& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vector3f Cross(const Vector3f& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr float MagnitudeSquared() const { return Dot(*this); }
    float Magnitude() const { return Sqrt(MagnitudeSquared()); }
    float GetDistanceTo(const Vector3f& point) const { return (point - *this).Magnitude(); }
    float GetDistanceTo(float px, float py, float pz) const { return GetDistanceTo({px, py, pz}); }

    // One too short to have a direction becomes (0, 0, 1).
    Vector3f Normalized() const {
        const float length = Magnitude();
        return length > kTolerance ? Vector3f(x / length, y / length, z / length) : Vector3f(0.0f, 0.0f, 1.0f);
    }
    void Normalize() { *this = Normalized(); }
    // Right-handed, about a unit axis.
    void Rotate(const Vector3f& axis, float angle);

    bool IsZero() const { return Abs(x) + Abs(y) + Abs(z) < kTolerance; }
    explicit operator bool() const { return !(*this == Vector3f()); }
    bool operator==(const Vector3f& v) const {
        return X7::IsZero(x - v.x) && X7::IsZero(y - v.y) && X7::IsZero(z - v.z);
    }
    // Smaller in every component, so no ordering.
    constexpr bool operator<(const Vector3f& v) const { return x < v.x && y < v.y && z < v.z; }
};

constexpr float Dot(const Vector3f& a, const Vector3f& b) {
    return a.Dot(b);
}
constexpr Vector3f Cross(const Vector3f& a, const Vector3f& b) {
    return a.Cross(b);
}
constexpr Vector3f Interpolation(const Vector3f& a, const Vector3f& b, float t) {
    return a * (1.0f - t) + b * t;
}

}  // namespace X7
