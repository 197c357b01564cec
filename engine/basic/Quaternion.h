// A rotation. Angles are radians, and a * b rotates by b first.
#pragma once

#include "engine/basic/Vector.h"

namespace X7 {

struct Matrix43;

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    Quaternion(const Vector3f& unitAxis, float angle);
    explicit Quaternion(const Matrix43& rotation);

    // About X, then about Z, then about Y.
    static Quaternion FromEuler(float aboutX, float aboutY, float aboutZ);
    static Quaternion FromEuler(const Vector3f& angles) { return FromEuler(angles.x, angles.y, angles.z); }
    // Turns +Y onto the direction, without roll.
    static Quaternion FromDirection(const Vector3f& direction);
    Vector3f ToEuler() const;
    void ToAxisAngle(Vector3f& axis, float& angle) const;

    constexpr void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }
    constexpr bool IsIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
    constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }
    // Clamped to -1..1.
    constexpr float Dot(const Quaternion& q) const {
        return std::clamp(x * q.x + y * q.y + z * q.z + w * q.w, -1.0f, 1.0f);
    }
    // One too short to be a rotation becomes the identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Where the rotation takes +X, +Y and +Z.
    constexpr Vector3f GetRight() const { return {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)}; }
    constexpr Vector3f GetForward() const {
        return {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    }
    constexpr Vector3f GetUp() const { return {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}; }

    // Of a unit quaternion, and of a pure one.
    Quaternion Log() const;
    Quaternion Exp() const;

    bool operator==(const Quaternion& q) const {
        return IsZero(x - q.x) && IsZero(y - q.y) && IsZero(z - q.z) && IsZero(w - q.w);
    }
    constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }
    constexpr Quaternion operator+(const Quaternion& q) const { return {x + q.x, y + q.y, z + q.z, w + q.w}; }
    constexpr Quaternion operator-(const Quaternion& q) const { return *this + -q; }
    constexpr Quaternion operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quaternion& operator*=(const Quaternion& q) { return *this = *this * q; }
};

// The vector, rotated.
constexpr Vector3f operator*(const Vector3f& v, const Quaternion& q) {
    const Vector3f axis(q.x, q.y, q.z);
    const Vector3f across = Cross(axis, v);
    return v + (across * q.w + Cross(axis, across)) * 2.0f;
}
constexpr Vector3f& operator*=(Vector3f& v, const Quaternion& q) {
    return v = v * q;
}

// Along the shorter arc.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
// Along the arc between the two as they are signed.
Quaternion SlerpAsSigned(const Quaternion& from, const Quaternion& to, float t);
Quaternion SquadIntermediate(const Quaternion& before, const Quaternion& at, const Quaternion& after);
Quaternion Squad(const Quaternion& from, const Quaternion& to, const Quaternion& fromIntermediate,
                 const Quaternion& toIntermediate, float t);

}  // namespace X7
