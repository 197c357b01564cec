// Vectors of two, three and four floats. They are rows: a matrix transforms them from the right (see GMhMatrix.h).
#pragma once

#include "zumi/math/GMhComponents.h"

enum class GMhAxis { X, Y, Z };

template <class T, int Count>
struct GMhVectorBase : GMhMeasurable<T, Count> {
    // Divides by `length`, or by the vector's own when that is 0, and returns the length used. Gives 0 and changes
    // nothing when it is within the tolerance.
    float Normalize(float length = 0) {
        if (length == 0) length = this->Length();
        if (!(length > kGMhTolerance)) return 0;
        *this /= length;
        return length;
    }
    T Normalized() const {
        T unit = this->Self();
        unit.Normalize();
        return unit;
    }

    float DistanceSquared(const T& point) const { return (point - this->Self()).LengthSquared(); }
    float Distance(const T& point) const { return GMhSqrt(DistanceSquared(point)); }

    // From 0 to pi. With a zero vector it is 0 in the plane and undefined otherwise.
    float Angle(const T& other) const {
        const float lengths = this->Length() * other.Length();
        return Count == 2 && lengths == 0 ? 0 : GMhAcos(this->Dot(other) / lengths);
    }
    float AngleDeg(const T& other) const { return GMhRadToDeg(Angle(other)); }
};

struct GMhVector2 : GMhVectorBase<GMhVector2, 2> {
    float x = 0;
    float y = 0;

    GMhVector2() = default;
    GMhVector2(float x, float y) : x(x), y(y) {}
    void Set(float newX, float newY) { *this = {newX, newY}; }

    float PerpDot(const GMhVector2& other) const { return x * other.y - y * other.x; }
    // Positive when `other` lies counter-clockwise. Undefined with a zero vector.
    float SignedAngle(const GMhVector2& other) const;
    float SignedAngleDeg(const GMhVector2& other) const { return GMhRadToDeg(SignedAngle(other)); }
};

struct GMhVector3 : GMhVectorBase<GMhVector3, 3> {
    float x = 0;
    float y = 0;
    float z = 0;

    GMhVector3() = default;
    GMhVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit GMhVector3(const GMhVector2& v) : x(v.x), y(v.y) {}
    explicit GMhVector3(const float* xyz) : x(xyz[0]), y(xyz[1]), z(xyz[2]) {}
    void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }
    void Negate() { *this = -*this; }

    GMhVector3 Cross(const GMhVector3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    GMhVector3 UnitCross(const GMhVector3& v) const { return Cross(v).Normalized(); }

    // Positive when the turn to `other` is right-handed about `reference`.
    float SignedAngle(const GMhVector3& other, const GMhVector3& reference) const;
    float SignedAngleDeg(const GMhVector3& other, const GMhVector3& reference) const {
        return GMhRadToDeg(SignedAngle(other, reference));
    }

    // Right-handed. These also normalise the vector; an axis parallel to it changes nothing.
    void Rotate(GMhAxis axis, float angle);
    void Rotate(const GMhVector3& axis, float angle);
    void RotateDeg(GMhAxis axis, float degrees) { Rotate(axis, GMhDegToRad(degrees)); }
    void RotateDeg(const GMhVector3& axis, float degrees) { Rotate(axis, GMhDegToRad(degrees)); }
};

struct GMhVector4 : GMhVectorBase<GMhVector4, 4> {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    GMhVector4() = default;
    GMhVector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    explicit GMhVector4(const GMhVector2& v) : x(v.x), y(v.y) {}
    explicit GMhVector4(const GMhVector3& v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    GMhVector3 Xyz() const { return {x, y, z}; }
};

template <class T, int Count>
float GMhNormalize(T* out, const GMhVectorBase<T, Count>& v, float length = 0) {
    *out = static_cast<const T&>(v);
    return out->Normalize(length);
}

inline void GMhCross(GMhVector3* out, const GMhVector3& a, const GMhVector3& b) {
    *out = a.Cross(b);
}
inline void GMhUnitCross(GMhVector3* out, const GMhVector3& a, const GMhVector3& b) {
    *out = a.UnitCross(b);
}

void GMhRotate(GMhVector3* out, const GMhVector3& v, GMhAxis axis, float angle);
// An axis parallel to `v` leaves the output as it was.
void GMhRotate(GMhVector3* out, const GMhVector3& v, const GMhVector3& axis, float angle);
template <class Axis>
void GMhRotateDeg(GMhVector3* out, const GMhVector3& v, const Axis& axis, float degrees) {
    GMhRotate(out, v, axis, GMhDegToRad(degrees));
}
