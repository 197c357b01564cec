#include "zumi/math/GMhQuaternion.h"

namespace {

GMhQuaternion Blend(const GMhQuaternion& from, float fromWeight, const GMhQuaternion& to, float toWeight) {
    return from * fromWeight + to * (from.Dot(to) < 0 ? -toWeight : toWeight);
}

}  // namespace

GMhQuaternion GMhQuaternion::FromAxisAngle(const GMhVector3& axis, float angle) {
    const GMhVector3 vector = axis * GMhSin(angle / 2);
    return {vector.x, vector.y, vector.z, -GMhCos(angle / 2)};
}

GMhQuaternion GMhQuaternion::FromBlock(const GMhMatrix33& block) {
    const auto& m = block.m;
    const float trace = m[0][0] + m[1][1] + m[2][2];
    if (trace > 0) {
        const float root = GMhSqrt(trace + 1);
        const float scale = 0.5f / root;
        return {(m[2][1] - m[1][2]) * scale, (m[0][2] - m[2][0]) * scale, (m[1][0] - m[0][1]) * scale, root / 2};
    }

    // Starting from the largest diagonal element keeps the division well away from zero.
    const int i = m[0][0] > m[1][1] && m[0][0] > m[2][2] ? 0 : m[1][1] > m[2][2] ? 1 : 2;
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    const float root = GMhSqrt(m[i][i] + 1 - m[j][j] - m[k][k]);
    const float scale = 0.5f / root;
    GMhQuaternion q;
    q[i] = root / 2;
    q[j] = (m[j][i] + m[i][j]) * scale;
    q[k] = (m[k][i] + m[i][k]) * scale;
    q.w = (m[k][j] - m[j][k]) * scale;
    return q;
}

GMhMatrix33 GMhQuaternion::ToBlock() const {
    return {{},
            {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
             {2 * (x * y + z * w), 1 - 2 * (z * z + x * x), 2 * (y * z - x * w)},
             {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (y * y + x * x)}}};
}

GMhQuaternion GMhQuaternion::operator*(const GMhQuaternion& other) const {
    const GMhVector3 own(x, y, z);
    const GMhVector3 others(other.x, other.y, other.z);
    const GMhVector3 vector = others * w + own * other.w + own.Cross(others);
    return {vector.x, vector.y, vector.z, w * other.w - own.Dot(others)};
}

void GMhSlerp(GMhQuaternion* out, const GMhQuaternion& from, const GMhQuaternion& to, float t) {
    const float cosine = GMhAbs(from.Dot(to));
    const float angle = GMhAbs(cosine - 1) >= kGMhTolerance ? GMhAcos(cosine) : 0;
    const float sine = GMhSin(angle);
    if (sine == 0) return GMhLerp(out, from, to, t);
    *out = Blend(from, GMhSin((1 - t) * angle) / sine, to, GMhSin(t * angle) / sine);
}

void GMhLerp(GMhQuaternion* out, const GMhQuaternion& from, const GMhQuaternion& to, float t) {
    *out = Blend(from, 1 - t, to, t);
}
