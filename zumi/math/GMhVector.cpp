#include "zumi/math/GMhVector.h"

#include "zumi/math/GMhMatrix.h"

float GMhVector2::SignedAngle(const GMhVector2& other) const {
    // Unlike Angle(), this one does not test for a zero vector.
    const float angle = GMhAcos(Dot(other) / (Length() * other.Length()));
    return PerpDot(other) < 0 ? -angle : angle;
}

float GMhVector3::SignedAngle(const GMhVector3& other, const GMhVector3& reference) const {
    return Cross(other).Dot(reference) < 0 ? -Angle(other) : Angle(other);
}

void GMhVector3::Rotate(GMhAxis axis, float angle) {
    GMhRotate(this, *this, axis, angle);
}

void GMhVector3::Rotate(const GMhVector3& axis, float angle) {
    GMhRotate(this, *this, axis, angle);
}

void GMhRotate(GMhVector3* out, const GMhVector3& v, GMhAxis axis, float angle) {
    GMhMatrix43 rotation;
    rotation.SetRotation(axis, angle);
    *out = (v * rotation).Normalized();
}

void GMhRotate(GMhVector3* out, const GMhVector3& v, const GMhVector3& axis, float angle) {
    const GMhVector3 across = v.Cross(axis);
    if (across == GMhVector3()) return;
    const GMhVector3 outwards = axis.Cross(across);

    // A frame whose Z is the axis and whose Y points at `v`: turn it, then tilt Y as far as `v` was tilted.
    GMhMatrix43 frame;
    frame.SetRows(&across, &outwards, &axis, nullptr);
    frame.NormalizeRows();
    frame.Rotate(GMhAxis::Z, angle, false);
    frame.Rotate(GMhAxis::X, outwards.SignedAngle(v, across), false);
    *out = frame.Row(1);
}
