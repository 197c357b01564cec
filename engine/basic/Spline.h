// Key-framed curves of numbers, points and rotations, and the curve segments over points.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/basic/Quaternion.h"

namespace X7 {

// The keys of a curve, in order of time. Before the first key and after the last, a curve stays at that key's value.
template <class Point>
class Spline {
public:
    using CtrlPoint = Point;

    bool IsEmpty() const { return m_aPoints.empty(); }
    const std::vector<Point>& GetPoints() const { return m_aPoints; }
    // 0 without keys.
    float GetFirstTime() const { return IsEmpty() ? 0.0f : m_aPoints.front().time; }
    float GetLastTime() const { return IsEmpty() ? 0.0f : m_aPoints.back().time; }
    void Clear() { m_aPoints.clear(); }

    // A closed curve whose ends meet runs smoothly through them.
    bool IsClosed() const { return m_bClosed; }
    void SetClosed(bool closed) {
        m_bClosed = closed;
        m_bTangentsValid = false;
    }

protected:
    void _Insert(const Point& point);
    void _UpdateTangents() const;
    template <class Blend>
    auto _Evaluate(float time, Blend blend) const;

    // The tangents inside the points are worked out on demand.
    mutable std::vector<Point> m_aPoints;
    mutable bool m_bTangentsValid = false;
    bool m_bClosed = false;
};

struct NumberKey {
    float time = 0.0f;
    float value = 0.0f;
};

struct PointKey {
    float time = 0.0f;
    Vector3f value;
    Vector3f tangent;
};

struct RotationKey {
    float time = 0.0f;
    Quaternion value;
    float speed = 0.0f;
    Quaternion intermediate;
};

class SplineF : public Spline<NumberKey> {
public:
    void AddPoint(float time, float value);
    // Always linear.
    float Evaluate(float time) const;
};

class SplineV : public Spline<PointKey> {
public:
    void AddPoint(float time, const Vector3f& value);
    Vector3f Evaluate(float time, bool cubic = true) const;
};

class SplineQ : public Spline<RotationKey> {
public:
    void AddPoint(float time, const Quaternion& value);
    Quaternion Evaluate(float time, bool cubic = true) const;
};

Vector3f QuadraticBezier(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t);
Vector3f CubicBezier(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3, float t);
// Between p1 and p2.
Vector3f CatmullRom(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3, float t);
// The two end segments of a path: between p0 and p1, and between p1 and p2.
Vector3f CatmullRomFirst(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t);
Vector3f CatmullRomLast(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t);

}  // namespace X7
