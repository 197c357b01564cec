#include "engine/basic/Vector.h"

#include "engine/basic/Color.h"

namespace X7 {

Vector3f::Vector3f(const Color4ub& color)
    : Vector3f(ByteToSignedUnit(color.r), ByteToSignedUnit(color.g), ByteToSignedUnit(color.b)) {
    Normalize();
}

void Vector3f::Rotate(const Vector3f& axis, float angle) {
    if (X7::IsZero(angle)) return;
    const float cosine = std::cos(angle);
    *this = *this * cosine + axis.Cross(*this) * std::sin(angle) + axis * (Dot(axis) * (1.0f - cosine));
}

}  // namespace X7
