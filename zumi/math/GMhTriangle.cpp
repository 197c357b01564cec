#include "zumi/math/GMhTriangle.h"

float GMhTriangle::Slope() const {
    const GMhVector3 normal = Normal();
    const float length = normal.Length();
    return length < kGMhTolerance ? 0 : GMhAcos(normal.z / length);
}

GMhVector3 GMhTriangle::Tangent(const GMhVector2& uvA, const GMhVector2& uvB, const GMhVector2& uvC) const {
    const GMhVector3 edge1 = a - b;
    const GMhVector3 edge2 = c - a;
    const GMhVector2 uvEdge1 = uvA - uvB;
    const GMhVector2 uvEdge2 = uvC - uvA;
    const GMhVector3 tangent = (edge1 * uvEdge2.y - edge2 * uvEdge1.y).Normalized();
    const GMhVector3 binormal = (edge1 * uvEdge2.x - edge2 * uvEdge1.x).Normalized();
    return tangent.Cross(binormal).Dot(edge2.UnitCross(edge1)) < 0 ? -tangent : tangent;
}

bool GMhSegmentHitsTriangle(const GMhVector3& p0, const GMhVector3& p1, const GMhTriangle& triangle, GMhVector3* point,
                            float* t) {
    const GMhVector3 normal = triangle.Normal();
    const float approach = normal.Dot(p1 - p0);
    if (GMhAbs(approach) < kGMhTolerance) return false;
    const float along = (normal.Dot(triangle.a) - normal.Dot(p0)) / approach;
    if (along < 0 || along > 1) return false;

    const GMhVector3 hit = p0 + (p1 - p0) * along;
    if (t) *t = along;
    if (point) *point = hit;

    // Seen from a point inside, the three edges all turn the same way.
    const GMhVector3 ab = (triangle.a - hit).Cross(triangle.b - hit);
    const GMhVector3 bc = (triangle.b - hit).Cross(triangle.c - hit);
    const GMhVector3 ca = (triangle.c - hit).Cross(triangle.a - hit);
    return ab.Dot(bc) >= 0 && bc.Dot(ca) >= 0 && ca.Dot(ab) >= 0;
}

bool GMhRayHitsTriangle(const GMhVector3& origin, const GMhVector3& direction, const GMhTriangle& triangle,
                        GMhVector3* point, float* t) {
    const GMhVector3 edge1 = triangle.b - triangle.a;
    const GMhVector3 edge2 = triangle.c - triangle.a;
    const GMhVector3 p = direction.Cross(edge2);
    const float determinant = edge1.Dot(p);
    if (GMhAbs(determinant) < kGMhTolerance) return false;

    const GMhVector3 offset = origin - triangle.a;
    const GMhVector3 q = offset.Cross(edge1);
    const float u = offset.Dot(p) / determinant;
    const float v = direction.Dot(q) / determinant;
    const float along = edge2.Dot(q) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || along < 0) return false;

    if (point) *point = origin + direction * along;
    if (t) *t = along;
    return true;
}
