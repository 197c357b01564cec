#include "engine/basic/Frustum.h"

namespace X7 {

Frustum::Frustum(const Matrix44& m) {
    // Left, right, bottom, top, near, far: the fourth row plus and minus each of the others.
    auto plane = m_aPlanes.begin();
    for (int row = 0; row < 3; ++row) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3f normal = Vector3f(m[3], m[7], m[11]) + Vector3f(m[row], m[row + 4], m[row + 8]) * sign;
            const float length = normal.Magnitude();
            if (length > 0.0f) *plane = {normal / length, (m[15] + m[row + 12] * sign) / length};
            ++plane;
        }
    }
}

bool Frustum::ContainsSphere(const Vector3f& center, float radius) const {
    return std::none_of(m_aPlanes.begin(), m_aPlanes.end(),
                        [&](const Plane& plane) { return plane.DistanceTo(center) < -radius; });
}

bool Frustum::ContainsBox(const Vector3f& min, const Vector3f& max) const {
    return std::none_of(m_aPlanes.begin(), m_aPlanes.end(), [&](const Plane& plane) {
        const Vector3f& n = plane.inward;
        const float innermostCorner = std::max(n.x * min.x, n.x * max.x) + std::max(n.y * min.y, n.y * max.y) +
                                      std::max(n.z * min.z, n.z * max.z);
        return innermostCorner + plane.offset < 0.0f;
    });
}

bool Frustum::IsVisible(const BoundingBox& box, const Vector3f& position, const Quaternion& rotation, float scale,
                        BoundingBox* tested) const {
    if (box.IsEmpty()) return false;
    const Vector3f center = position + box.GetCenter() * scale * rotation;
    const float radius = box.GetSize() * scale;
    if (!rotation.IsIdentity()) {
        if (tested) tested->AddSphere(center, radius);
        return ContainsSphere(center, radius);
    }
    BoundingBox placed = box;
    placed.Transform(position, rotation, scale);
    if (tested) tested->AddBox(placed);
    return ContainsSphere(center, radius) && ContainsBox(placed.GetMin(), placed.GetMax());
}

}  // namespace X7
