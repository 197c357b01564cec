#include "engine/basic/BoundingBox.h"

namespace X7 {

void BoundingBox::Set(const Vector3f& min, const Vector3f& max) {
    Clear();
    AddPoint(min);
    AddPoint(max);
}

void BoundingBox::AddPoint(const Vector3f& point) {
    if (m_bEmpty) m_vMin = m_vMax = point;
    m_bEmpty = false;
    m_vMin.Set(std::min(m_vMin.x, point.x), std::min(m_vMin.y, point.y), std::min(m_vMin.z, point.z));
    m_vMax.Set(std::max(m_vMax.x, point.x), std::max(m_vMax.y, point.y), std::max(m_vMax.z, point.z));
}

void BoundingBox::AddBox(const BoundingBox& box) {
    if (box.IsEmpty()) return;
    AddPoint(box.m_vMin);
    AddPoint(box.m_vMax);
}

void BoundingBox::AddSphere(const Vector3f& center, float radius) {
    const float halfEdge = radius * std::numbers::inv_sqrt3_v<float>;
    AddPoint(center - halfEdge);
    AddPoint(center + halfEdge);
}

void BoundingBox::Transform(const Vector3f& position, const Quaternion& rotation, float scale) {
    if (m_bEmpty) return;
    if (rotation.IsIdentity()) {
        m_vMin = position + m_vMin * scale;
        m_vMax = position + m_vMax * scale;
        return;
    }
    const Vector3f half = (m_vMax - m_vMin) * (scale * 0.5f);
    const Vector3f center = position + GetCenter() * scale * rotation;
    Clear();
    for (const float x : {half.x, -half.x}) {
        for (const float z : {half.z, -half.z}) {
            const Vector3f diagonal = Vector3f(x, half.y, z) * rotation;
            AddPoint(center + diagonal);
            AddPoint(center - diagonal);
        }
    }
}

}  // namespace X7
