#include "engine/basic/Spline.h"

namespace X7 {
namespace {

constexpr float kTangentWeight = 0.75f;

// Keys at one time have no slope between them.
template <class Key>
float PerSecond(const Key& from, const Key& to) {
    return to.time > from.time ? 1.0f / (to.time - from.time) : 0.0f;
}

// The curve arrives at `in` and leaves from `out`: one key, except at the seam of a closed curve.
void SetTangent(const PointKey& before, PointKey& in, PointKey& out, const PointKey& after) {
    const Vector3f slopes =
        (in.value - before.value) * PerSecond(before, in) + (after.value - out.value) * PerSecond(out, after);
    in.tangent = out.tangent = slopes * kTangentWeight;
}

void SetTangent(const RotationKey& before, RotationKey& in, RotationKey& out, const RotationKey& after) {
    const float slopes =
        in.value.Dot(before.value) * PerSecond(before, in) + out.value.Dot(after.value) * PerSecond(out, after);
    in.speed = out.speed = slopes * kTangentWeight;
    in.intermediate = out.intermediate = SquadIntermediate(before.value, out.value, after.value);
}

void ClearTangent(PointKey& key) {
    key.tangent = {};
}

void ClearTangent(RotationKey& key) {
    key.speed = 0.0f;
    key.intermediate = key.value;
}

template <class Value>
Value Hermite(const Value& from, const Value& to, const Value& fromTangent, const Value& toTangent, float u,
              float duration) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float ease = 3.0f * u2 - 2.0f * u3;
    return from * (1.0f - ease) + to * ease + (fromTangent * (u3 - 2.0f * u2 + u) + toTangent * (u3 - u2)) * duration;
}

template <class Keys>
auto FirstKeyAfter(Keys& keys, float time) {
    return std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& key) { return t < key.time; });
}

}  // namespace

template <class Point>
void Spline<Point>::_Insert(const Point& point) {
    m_aPoints.insert(FirstKeyAfter(m_aPoints, point.time), point);
    m_bTangentsValid = false;
}

template <class Point>
void Spline<Point>::_UpdateTangents() const {
    std::vector<Point>& keys = m_aPoints;
    if (m_bTangentsValid || keys.size() < 3) return;
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i) SetTangent(keys[i - 1], keys[i], keys[i], keys[i + 1]);
    if (m_bClosed && keys[0].value == keys[last].value) {
        SetTangent(keys[last - 1], keys[last], keys[0], keys[1]);
    } else {
        ClearTangent(keys[0]);
        ClearTangent(keys[last]);
    }
    m_bTangentsValid = true;
}

template <class Point>
template <class Blend>
auto Spline<Point>::_Evaluate(float time, Blend blend) const {
    if (IsEmpty()) return Point().value;
    const auto next = FirstKeyAfter(m_aPoints, time);
    if (next == m_aPoints.begin() || time <= GetFirstTime()) return m_aPoints.front().value;
    if (next == m_aPoints.end()) return m_aPoints.back().value;
    const Point& from = *std::prev(next);
    return blend(from, *next, (time - from.time) / (next->time - from.time));
}

void SplineF::AddPoint(float time, float value) {
    _Insert({time, value});
}

float SplineF::Evaluate(float time) const {
    return _Evaluate(time, [](const NumberKey& from, const NumberKey& to, float u) {
        return from.value * (1.0f - u) + to.value * u;
    });
}

void SplineV::AddPoint(float time, const Vector3f& value) {
    _Insert({time, value, {}});
}

Vector3f SplineV::Evaluate(float time, bool cubic) const {
    _UpdateTangents();
    return _Evaluate(time, [cubic](const PointKey& from, const PointKey& to, float u) {
        if (!cubic) return Interpolation(from.value, to.value, u);
        return Hermite(from.value, to.value, from.tangent, to.tangent, u, to.time - from.time);
    });
}

void SplineQ::AddPoint(float time, const Quaternion& value) {
    _Insert({time, value, 0.0f, value});
    // Neighbours in one hemisphere make the curve take the short way.
    RotationKey& last = m_aPoints.back();
    if (m_aPoints.size() > 1 && last.value.Dot(m_aPoints[m_aPoints.size() - 2].value) < 0.0f) {
        last.value = -last.value;
        last.intermediate = -last.intermediate;
    }
}

Quaternion SplineQ::Evaluate(float time, bool cubic) const {
    _UpdateTangents();
    return _Evaluate(time, [cubic](const RotationKey& from, const RotationKey& to, float u) {
        if (!cubic) return Slerp(from.value, to.value, u);
        const float warped = Hermite(0.0f, 1.0f, from.speed, to.speed, u, to.time - from.time);
        return Squad(from.value, to.value, from.intermediate, to.intermediate, warped);
    });
}

Vector3f QuadraticBezier(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t) {
    return Interpolation(Interpolation(p0, p1, t), Interpolation(p1, p2, t), t);
}

Vector3f CubicBezier(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3, float t) {
    return Interpolation(QuadraticBezier(p0, p1, p2, t), QuadraticBezier(p1, p2, p3, t), t);
}

Vector3f CatmullRom(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, const Vector3f& p3, float t) {
    return Hermite(p1, p2, (p2 - p0) * 0.5f, (p3 - p1) * 0.5f, t, 1.0f);
}

Vector3f CatmullRomFirst(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t) {
    return CatmullRom(p0, p0, p1, p2, t);
}

Vector3f CatmullRomLast(const Vector3f& p0, const Vector3f& p1, const Vector3f& p2, float t) {
    return CatmullRom(p0, p1, p2, p2, t);
}

}  // namespace X7
