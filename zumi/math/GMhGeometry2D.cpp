#include "zumi/math/GMhGeometry2D.h"

GMhWinding GMhOrientation(const GMhVector2& p, const GMhVector2& q, const GMhVector2& r) {
    const float side = (q - p).PerpDot(r - p);
    if (side > 0) return GMhWinding::CounterClockwise;
    return side < 0 ? GMhWinding::Clockwise : GMhWinding::Collinear;
}

float GMhDoubledArea(const GMhVector2& a, const GMhVector2& b, const GMhVector2& c) {
    return (b.y - c.y) * a.x + (c.y - a.y) * b.x + (a.y - b.y) * c.x;
}

float GMhArea(const GMhVector2& a, const GMhVector2& b, const GMhVector2& c) {
    return GMhDoubledArea(a, b, c) / 2;
}

bool GMhPointInRect(const GMhVector2& point, const GMhRect& rect) {
    return rect.min.x <= point.x && point.x <= rect.max.x && rect.min.y <= point.y && point.y <= rect.max.y;
}

bool GMhSegmentsCross(const GMhVector2& p0, const GMhVector2& p1, const GMhVector2& q0, const GMhVector2& q1,
                      float* t) {
    const bool cross = GMhOrientation(p0, p1, q0) != GMhOrientation(p0, p1, q1) &&
                       GMhOrientation(q0, q1, p0) != GMhOrientation(q0, q1, p1);
    if (t) *t = cross ? (q0 - p0).PerpDot(q1 - q0) / (p1 - p0).PerpDot(q1 - q0) : -1;
    return cross;
}

bool GMhSegmentIntersection(const GMhVector2& p0, const GMhVector2& p1, const GMhVector2& q0, const GMhVector2& q1,
                            GMhVector2* point) {
    if (!GMhSegmentsCross(p0, p1, q0, q1)) return false;
    const GMhVector2 p = (p1 - p0).Normalized();
    const GMhVector2 q = (q1 - q0).Normalized();
    const GMhVector2 crossing = q0 + q * ((p0 - q0).PerpDot(p) / q.PerpDot(p));
    if (point) *point = crossing;
    return GMhIsBetween(q0.x, q1.x, crossing.x) && GMhIsBetween(q0.y, q1.y, crossing.y);
}

bool GMhSegmentTouchesRect(const GMhVector2& p0, const GMhVector2& p1, const GMhRect& rect) {
    return GMhPointInRect(p0, rect) || GMhPointInRect(p1, rect) || GMhSegmentsCross(p0, p1, rect.min, rect.max) ||
           GMhSegmentsCross(p0, p1, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y});
}
