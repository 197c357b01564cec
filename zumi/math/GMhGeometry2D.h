// Tests of points, segments and rectangles in the plane. A point on a boundary is inside.
#pragma once

#include "zumi/math/GMhVector.h"

struct GMhRect {
    GMhVector2 min;
    GMhVector2 max;

    // From min x, min y, max x, max y.
    static GMhRect FromFloats(const float* floats) { return {{floats[0], floats[1]}, {floats[2], floats[3]}}; }
};

enum class GMhWinding { Collinear = 0, Clockwise = 1, CounterClockwise = 2 };

GMhWinding GMhOrientation(const GMhVector2& p, const GMhVector2& q, const GMhVector2& r);

// Positive for a counter-clockwise triangle.
float GMhDoubledArea(const GMhVector2& a, const GMhVector2& b, const GMhVector2& c);
float GMhArea(const GMhVector2& a, const GMhVector2& b, const GMhVector2& c);

bool GMhPointInRect(const GMhVector2& point, const GMhRect& rect);

// An end on the other segment crosses it; collinear segments never cross. `t` is the place of the crossing along the
// first segment, from 0 to 1, or -1 without one.
bool GMhSegmentsCross(const GMhVector2& p0, const GMhVector2& p1, const GMhVector2& q0, const GMhVector2& q1,
                      float* t = nullptr);
bool GMhSegmentIntersection(const GMhVector2& p0, const GMhVector2& p1, const GMhVector2& q0, const GMhVector2& q1,
                            GMhVector2* point);

bool GMhSegmentTouchesRect(const GMhVector2& p0, const GMhVector2& p1, const GMhRect& rect);
