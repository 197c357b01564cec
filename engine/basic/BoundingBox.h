// An axis-aligned box that grows around what is added to it.
#pragma once

#include "engine/basic/Quaternion.h"

namespace X7 {

class BoundingBox {
public:
    bool IsEmpty() const { return m_bEmpty; }
    const Vector3f& GetMin() const { return m_vMin; }
    const Vector3f& GetMax() const { return m_vMax; }
    Vector3f GetCenter() const { return (m_vMin + m_vMax) * 0.5f; }
    // The length of the whole diagonal.
    float GetSize() const { return (m_vMax - m_vMin).Magnitude(); }
    // Its surface does not count.
    bool Contains(const Vector3f& point) const { return !m_bEmpty && m_vMin < point && point < m_vMax; }
    bool operator==(const BoundingBox&) const = default;

    void Clear() { *this = {}; }
    // Any two opposite corners.
    void Set(const Vector3f& min, const Vector3f& max);
    void AddPoint(const Vector3f& point);
    void AddBox(const BoundingBox& box);
    // Adds the cube that fits inside the sphere.
    void AddSphere(const Vector3f& center, float radius);
    // Becomes the box around its scaled, rotated and moved self.
    void Transform(const Vector3f& position, const Quaternion& rotation, float scale);

private:
    Vector3f m_vMin;
    Vector3f m_vMax;
    bool m_bEmpty = true;
};

}  // namespace X7
