// The six planes around what a camera sees. A new frustum contains everything.
#pragma once

#include <array>

#include "engine/basic/BoundingBox.h"
#include "engine/basic/Matrix.h"

namespace X7 {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix44& viewProjection);

    // These err towards true, and count what is partly inside.
    bool ContainsSphere(const Vector3f& center, float radius) const;
    bool ContainsBox(const Vector3f& min, const Vector3f& max) const;
    bool IsVisible(const BoundingBox& box) const { return !box.IsEmpty() && ContainsBox(box.GetMin(), box.GetMax()); }
    // For a local box placed in the world. `tested`, when given, grows by the volume that was tested.
    bool IsVisible(const BoundingBox& box, const Vector3f& position, const Quaternion& rotation, float scale,
                   BoundingBox* tested = nullptr) const;

private:
    struct Plane {
        Vector3f inward;
        float offset = 0.0f;

        float DistanceTo(const Vector3f& point) const { return inward.Dot(point) + offset; }
    };

    std::array<Plane, 6> m_aPlanes;
};

}  // namespace X7
