// A triangle in space: its normal, slope and tangent, and what hits it. Edges count as inside, and either side is hit.
#pragma once

#include "zumi/math/GMhVector.h"

struct GMhTriangle {
    GMhVector3 a;
    GMhVector3 b;
    GMhVector3 c;

    // Neither is normalised.
    GMhVector3 Normal() const { return (b - a).Cross(c - a); }
    GMhVector3 NormalFromUnitEdges() const { return (c - b).Normalized().Cross((a - b).Normalized()); }
    float HalfEdgeProduct() const { return (b - a).Dot(c - a) / 2; }

    // The angle between the normal and +Z; 0 for a triangle without area.
    float Slope() const;
    float SlopeDeg() const { return GMhRadToDeg(Slope()); }

    // The unit tangent, from the texture coordinates of the three corners.
    GMhVector3 Tangent(const GMhVector2& uvA, const GMhVector2& uvB, const GMhVector2& uvC) const;
};

// The outputs may be null. They are written whenever the segment meets the triangle's plane, inside it or not.
bool GMhSegmentHitsTriangle(const GMhVector3& p0, const GMhVector3& p1, const GMhTriangle& triangle,
                            GMhVector3* point = nullptr, float* t = nullptr);
// These are written on a hit alone.
bool GMhRayHitsTriangle(const GMhVector3& origin, const GMhVector3& direction, const GMhTriangle& triangle,
                        GMhVector3* point = nullptr, float* t = nullptr);
