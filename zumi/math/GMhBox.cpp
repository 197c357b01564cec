#include "zumi/math/GMhBox.h"

#include <limits>

#include "zumi/math/GMhGeometry2D.h"

namespace {

constexpr int kAxes[] = {0, 1, 2};

GMhVector2 Without(int axis, const GMhVector3& v) {
    return {axis == 0 ? v.y : v.x, axis == 2 ? v.y : v.z};
}

GMhRect FaceOf(const GMhBox& box, int axis) {
    return {Without(axis, box.min), Without(axis, box.max)};
}

bool Hit(const GMhVector3& where, float when, GMhVector3* point, float* t) {
    if (point) *point = where;
    if (t) *t = when;
    return true;
}

// The face is the box's cross-section where `axis` has the value `plane`. The direction must not be parallel to it.
bool HitsFace(const GMhVector3& origin, const GMhVector3& direction, float reach, const GMhBox& box, int axis,
              float plane, GMhVector3* point, float* t) {
    const float along = (plane - origin[axis]) / direction[axis];
    if (along < 0 || along > reach) return false;
    GMhVector3 where = origin + direction * along;
    where[axis] = plane;
    return GMhPointInRect(Without(axis, where), FaceOf(box, axis)) && Hit(where, along, point, t);
}

bool HitsAnyFace(const GMhVector3& origin, const GMhVector3& direction, float reach, const GMhBox& box,
                 GMhVector3* point, float* t) {
    for (int axis : kAxes) {
        if (direction[axis] == 0) continue;
        for (float plane : {box.min[axis], box.max[axis]}) {
            if (HitsFace(origin, direction, reach, box, axis, plane, point, t)) return true;
        }
    }
    return false;
}

bool CrossesFace(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box, int axis, float plane) {
    if (GMhAbs(p1[axis] - p0[axis]) >= kGMhTolerance)
        return HitsFace(p0, p1 - p0, 1, box, axis, plane, nullptr, nullptr);
    return GMhAbs(p0[axis] - plane) < kGMhTolerance &&
           GMhSegmentTouchesRect(Without(axis, p0), Without(axis, p1), FaceOf(box, axis));
}

// Half the length of the box's shadow on a line.
float RadiusAlong(const GMhOrientedBox& box, const GMhVector3& line) {
    float radius = 0;
    for (int axis : kAxes) radius += box.halfExtents[axis] * GMhAbs(box.frame.Row(axis).Dot(line));
    return radius;
}

constexpr float kEndless = std::numeric_limits<float>::infinity();

}  // namespace

bool GMhPointInBox(const GMhVector3& point, const GMhBox& box) {
    return GMhPointInRect(Without(2, point), FaceOf(box, 2)) && box.min.z <= point.z && point.z <= box.max.z;
}

bool GMhBoxesOverlap(const GMhBox& a, const GMhBox& b) {
    return std::ranges::none_of(kAxes,
                                [&](int axis) { return b.min[axis] > a.max[axis] || b.max[axis] < a.min[axis]; });
}

bool GMhCenteredBoxesOverlap(const GMhVector3& halfExtentsA, const GMhVector3& centerA, const GMhVector3& halfExtentsB,
                             const GMhVector3& centerB) {
    return std::ranges::all_of(kAxes, [&](int axis) {
        return halfExtentsA[axis] + halfExtentsB[axis] > GMhAbs(centerA[axis] - centerB[axis]);
    });
}

bool GMhSphereOverlapsBox(const GMhBox& box, const GMhVector3& center, float radiusSquared) {
    GMhVector3 nearest;
    for (int axis : kAxes) nearest[axis] = std::max(box.min[axis], std::min(center[axis], box.max[axis]));
    return center.DistanceSquared(nearest) <= radiusSquared;
}

bool GMhOrientedBoxesOverlap(const GMhOrientedBox& a, const GMhOrientedBox& b) {
    const GMhVector3 between = b.frame.Row(3) - a.frame.Row(3);
    const auto separates = [&](const GMhVector3& line) {
        return GMhAbs(between.Dot(line)) > RadiusAlong(a, line) + RadiusAlong(b, line);
    };
    for (int axis : kAxes) {
        if (separates(a.frame.Row(axis)) || separates(b.frame.Row(axis))) return false;
        for (int other : kAxes) {
            if (separates(a.frame.Row(axis).Cross(b.frame.Row(other)))) return false;
        }
    }
    return true;
}

bool GMhBoxOverlapsTriangle(const GMhBox& box, const GMhTriangle& triangle) {
    const GMhVector3 corners[] = {triangle.a, triangle.b, triangle.c};
    for (int corner = 0; corner < 3; ++corner) {
        if (GMhPointInBox(corners[corner], box)) return true;
        if (GMhSegmentCrossesBoxFaces(corners[corner], corners[(corner + 1) % 3], box)) return true;
    }
    if (GMhSegmentHitsTriangle(box.min, box.max, triangle)) return true;
    // Swapping one coordinate between its ends gives each of the other three diagonals.
    return std::ranges::any_of(kAxes, [&](int axis) {
        GMhBox diagonal = box;
        std::swap(diagonal.min[axis], diagonal.max[axis]);
        return GMhSegmentHitsTriangle(diagonal.min, diagonal.max, triangle);
    });
}

bool GMhSegmentCrossesFace(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box, GMhAxis axis) {
    const int index = static_cast<int>(axis);
    return CrossesFace(p0, p1, box, index, box.min[index]);
}

bool GMhSegmentCrossesBoxFaces(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box) {
    return std::ranges::any_of(kAxes, [&](int axis) {
        return CrossesFace(p0, p1, box, axis, box.min[axis]) || CrossesFace(p0, p1, box, axis, box.max[axis]);
    });
}

bool GMhSegmentHitsBox(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box, GMhVector3* point, float* t) {
    if (GMhPointInBox(p0, box)) return Hit(p0, 0, nullptr, t);
    if (GMhPointInBox(p1, box)) return Hit(p1, 1, nullptr, t);
    return HitsAnyFace(p0, p1 - p0, 1, box, point, t);
}

bool GMhRayHitsBox(const GMhVector3& origin, const GMhVector3& direction, const GMhBox& box, GMhVector3* point,
                   float* t) {
    if (GMhPointInBox(origin, box)) return Hit(origin, 0, nullptr, t);
    return HitsAnyFace(origin, direction, kEndless, box, point, t);
}

bool GMhRayEntersBox(const GMhVector3& origin, const GMhVector3& direction, const GMhBox& box, GMhVector3* point,
                     float* t) {
    if (GMhPointInBox(origin, box)) return Hit(origin, 0, point, t);

    // Of the faces that the origin lies in front of, the ray can only enter through the one that it reaches last.
    int entryAxis = 0;
    float entryPlane = 0;
    float entry = -1;
    for (int axis : kAxes) {
        const bool below = origin[axis] < box.min[axis];
        if (direction[axis] == 0 || (!below && origin[axis] <= box.max[axis])) continue;
        const float plane = below ? box.min[axis] : box.max[axis];
        if (const float along = (plane - origin[axis]) / direction[axis]; along > entry) {
            entryAxis = axis;
            entryPlane = plane;
            entry = along;
        }
    }
    return entry >= 0 && HitsFace(origin, direction, kEndless, box, entryAxis, entryPlane, point, t);
}

bool GMhRayEntersOrientedBox(const GMhVector3& origin, const GMhVector3& direction, const GMhOrientedBox& box,
                             GMhVector3* point, float* t) {
    constexpr float kReach = 1e10f;
    float entry = kGMhTolerance;
    float exit = kReach;
    for (int axis : kAxes) {
        const float toCenter = box.frame.Row(axis).Dot(box.frame.Row(3) - origin);
        const float speed = box.frame.Row(axis).Dot(direction);
        const float extent = box.halfExtents[axis];
        if (GMhAbs(speed) <= kGMhTolerance) {
            if (GMhAbs(toCenter) > extent) return false;
            continue;
        }
        const auto [first, last] = std::minmax({(toCenter - extent) / speed, (toCenter + extent) / speed});
        entry = std::max(entry, first);
        exit = std::min(exit, last);
        if (exit < entry) return false;
    }
    return Hit(origin + direction * entry, entry, point, t);
}
