// A rotation as four floats, w being the scalar part. The block of a * b is that of a times that of b.
#pragma once

#include "zumi/math/GMhMatrix.h"

struct GMhQuaternion : GMhMeasurable<GMhQuaternion, 4> {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    GMhQuaternion() = default;
    GMhQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    // The axis is taken as it is. The scalar part is minus the cosine, which suits row vectors.
    static GMhQuaternion FromAxisAngle(const GMhVector3& axis, float angle);
    static GMhQuaternion FromAxisAngleDeg(const GMhVector3& axis, float degrees) {
        return FromAxisAngle(axis, GMhDegToRad(degrees));
    }

    // The larger matrices offer their block through GetBlock and SetBlock.
    static GMhQuaternion FromBlock(const GMhMatrix33& block);
    GMhMatrix33 ToBlock() const;

    // A zero quaternion is not guarded against.
    void Normalize() { *this *= 1 / Length(); }
    GMhQuaternion Conjugate() const { return {-x, -y, -z, w}; }

    using GMhComponents::operator*=;
    GMhQuaternion operator*(const GMhQuaternion& other) const;
    GMhQuaternion& operator*=(const GMhQuaternion& other) { return *this = *this * other; }
};

inline void GMhConjugate(GMhQuaternion* out, const GMhQuaternion& q) {
    *out = q.Conjugate();
}

template <int Columns>
void GMhMatrixFromQuaternion(GMhMatrix4<Columns>* out, const GMhQuaternion& q, const GMhVector3& position = {}) {
    out->SetIdentity();
    out->SetBlock(q.ToBlock());
    out->SetRow(3, position);
}

// Both take the shorter way, and neither normalises.
void GMhSlerp(GMhQuaternion* out, const GMhQuaternion& from, const GMhQuaternion& to, float t);
void GMhLerp(GMhQuaternion* out, const GMhQuaternion& from, const GMhQuaternion& to, float t);
