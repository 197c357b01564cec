#include "engine/basic/Quaternion.h"

#include "engine/basic/Matrix.h"

namespace X7 {

Quaternion::Quaternion(const Vector3f& unitAxis, float angle) {
    const Vector3f scaled = unitAxis * std::sin(angle * 0.5f);
    Set(scaled.x, scaled.y, scaled.z, std::cos(angle * 0.5f));
}

// Each branch gives the quaternion times a positive factor, which normalising removes.
Quaternion::Quaternion(const Matrix43& m) {
    const float trace = m[0] + m[5] + m[10] + 1.0f;
    if (trace > kTolerance) {
        Set(m[6] - m[9], m[8] - m[2], m[1] - m[4], trace);
    } else if (m[0] > m[5] && m[0] > m[10]) {
        Set(1.0f + m[0] - m[5] - m[10], m[1] + m[4], m[8] + m[2], m[6] - m[9]);
    } else if (m[5] > m[10]) {
        Set(m[1] + m[4], 1.0f + m[5] - m[0] - m[10], m[6] + m[9], m[8] - m[2]);
    } else {
        Set(m[8] + m[2], m[6] + m[9], 1.0f + m[10] - m[0] - m[5], m[1] - m[4]);
    }
    Normalize();
}

Quaternion Quaternion::FromEuler(float aboutX, float aboutY, float aboutZ) {
    return Quaternion({0, 1, 0}, aboutY) * Quaternion({0, 0, 1}, aboutZ) * Quaternion({1, 0, 0}, aboutX);
}

Quaternion Quaternion::FromDirection(const Vector3f& direction) {
    const Vector3f unit = direction.Normalized();
    Vector2f level(unit.x, unit.y);
    // atan2 stays exact for the small angles at which an arc cosine would make a camera shiver.
    const float tilt = std::atan2(unit.z, level.Magnitude());
    level.Normalize();
    const float heading = std::copysign(std::atan2(level.x, level.y), level.x < 0.0f ? -1.0f : 1.0f);

    Quaternion rotation;
    if (IsNotZero(tilt * 0.5f)) rotation = Quaternion({level.y, -level.x, 0}, tilt);
    if (IsNotZero(heading * 0.5f)) rotation *= Quaternion({0, 0, -1}, heading);
    return rotation.Normalized();
}

Vector3f Quaternion::ToEuler() const {
    constexpr float kPole = 0.499f;
    const float norm = x * x + y * y + z * z + w * w;
    const float pitch = x * y + z * w;
    if (pitch > kPole * norm) return {0.0f, 2.0f * std::atan2(x, w), kPi / 2};
    if (pitch < -kPole * norm) return {0.0f, -2.0f * std::atan2(x, w), -kPi / 2};
    if (norm == 0.0f) return {};
    return {std::atan2(2 * (x * w - y * z), -x * x + y * y - z * z + w * w),
            std::atan2(2 * (y * w - x * z), x * x - y * y - z * z + w * w), Asin(2 * pitch / norm)};
}

void Quaternion::ToAxisAngle(Vector3f& axis, float& angle) const {
    angle = 2.0f * Acos(w);
    axis = Vector3f(x, y, z).Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = Sqrt(x * x + y * y + z * z + w * w);
    return length > kTolerance ? Quaternion(x / length, y / length, z / length, w / length) : Quaternion();
}

Quaternion Quaternion::Log() const {
    const float angle = Acos(w);
    const float sine = std::sin(angle);
    return Quaternion(x, y, z, 0.0f) * (IsZero(sine) ? 0.0f : angle / sine);
}

Quaternion Quaternion::Exp() const {
    const float angle = Vector3f(x, y, z).Magnitude();
    const float factor = IsZero(angle) ? 0.0f : std::sin(angle) / angle;
    return {x * factor, y * factor, z * factor, std::cos(angle)};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpAsSigned(from, from.Dot(to) < 0.0f ? -to : to, t);
}

Quaternion SlerpAsSigned(const Quaternion& from, const Quaternion& to, float t) {
    constexpr float kParallel = 0.999999f;
    const float cosine = from.Dot(to);
    if (Abs(cosine) > kParallel) return from + (to - from) * t;
    const float angle = Acos(cosine);
    return (from * std::sin((1.0f - t) * angle) + to * std::sin(t * angle)) * (1.0f / std::sin(angle));
}

Quaternion SquadIntermediate(const Quaternion& before, const Quaternion& at, const Quaternion& after) {
    const Quaternion inverse = at.Conjugate();
    return at * (((inverse * before).Log() + (inverse * after).Log()) * -0.25f).Exp();
}

Quaternion Squad(const Quaternion& from, const Quaternion& to, const Quaternion& fromIntermediate,
                 const Quaternion& toIntermediate, float t) {
    return SlerpAsSigned(SlerpAsSigned(from, to, t), SlerpAsSigned(fromIntermediate, toIntermediate, t),
                         2.0f * t * (1.0f - t));
}

}  // namespace X7
