// Boxes in space, and what lies in, overlaps or hits them. Touching counts unless a function says otherwise. The
// outputs `point` and `t` may be null, and are written on a hit alone.
#pragma once

#include "zumi/math/GMhMatrix.h"
#include "zumi/math/GMhTriangle.h"

struct GMhBox {
    GMhVector3 min;
    GMhVector3 max;

    // From the three smallest coordinates, followed by the three largest.
    static GMhBox FromFloats(const float* floats) { return {GMhVector3(floats), GMhVector3(floats + 3)}; }
};

struct GMhOrientedBox {
    // The rows are the unit axes and the centre.
    GMhMatrix43 frame;
    GMhVector3 halfExtents;
};

bool GMhPointInBox(const GMhVector3& point, const GMhBox& box);
bool GMhBoxesOverlap(const GMhBox& a, const GMhBox& b);
// Here touching is not overlapping.
bool GMhCenteredBoxesOverlap(const GMhVector3& halfExtentsA, const GMhVector3& centerA, const GMhVector3& halfExtentsB,
                             const GMhVector3& centerB);
bool GMhSphereOverlapsBox(const GMhBox& box, const GMhVector3& center, float radiusSquared);
bool GMhOrientedBoxesOverlap(const GMhOrientedBox& a, const GMhOrientedBox& b);
bool GMhBoxOverlapsTriangle(const GMhBox& box, const GMhTriangle& triangle);

// Against the box's face at the low end of `axis`.
bool GMhSegmentCrossesFace(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box, GMhAxis axis);
// False for a segment that lies wholly inside.
bool GMhSegmentCrossesBoxFaces(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box);

// These two report the first face hit in the order min x, max x, min y ... and not the nearest. An end of the segment,
// or the origin, that lies inside is a hit at its own `t` and writes no point.
bool GMhSegmentHitsBox(const GMhVector3& p0, const GMhVector3& p1, const GMhBox& box, GMhVector3* point = nullptr,
                       float* t = nullptr);
bool GMhRayHitsBox(const GMhVector3& origin, const GMhVector3& direction, const GMhBox& box,
                   GMhVector3* point = nullptr, float* t = nullptr);

// These two report where the ray enters. From inside, `t` is 0 for the first and the tolerance for the second.
bool GMhRayEntersBox(const GMhVector3& origin, const GMhVector3& direction, const GMhBox& box,
                     GMhVector3* point = nullptr, float* t = nullptr);
bool GMhRayEntersOrientedBox(const GMhVector3& origin, const GMhVector3& direction, const GMhOrientedBox& box,
                             GMhVector3* point = nullptr, float* t = nullptr);
