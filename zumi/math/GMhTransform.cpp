#include "zumi/math/GMhTransform.h"

namespace {

GMhMatrix43 FromRows(const GMhVector3& row0, const GMhVector3& row1, const GMhVector3& row2,
                     const GMhVector3& translation = {}) {
    GMhMatrix43 matrix;
    matrix.SetRows(&row0, &row1, &row2, &translation);
    return matrix;
}

float HorizontalLength(const GMhVector3& v) {
    return GMhVector2(v.x, v.y).Length();
}

GMhMatrix43 HeadingAndPitch(const GMhVector3& direction) {
    const auto [x, y, z] = direction;
    const float h = HorizontalLength(direction);
    if (h > kGMhTolerance) {
        return FromRows({-y / h, -x / h, 0}, {x / h, -y / h, 0}, {0, 0, 1}) *
               FromRows({1, 0, 0}, {0, h, z}, {0, -z, h});
    }
    const float sign = z > 0 ? 1 : -1;
    return FromRows({1, 0, 0}, {0, 0, sign}, {0, -sign, 0});
}

GMhMatrix44 PerspectiveFromScales(float scaleX, float scaleY, float zNear, float zFar) {
    GMhMatrix44 projection;
    projection.m[0][0] = scaleX;
    projection.m[1][1] = scaleY;
    projection.SetRow(2, GMhVector4(0, 0, zFar / (zNear - zFar), -1));
    projection.SetRow(3, GMhVector4(0, 0, zNear * zFar / (zNear - zFar), 0));
    return projection;
}

}  // namespace

GMhMatrix43 GMhMatrixFromAxes(const GMhVector3& row1, const GMhVector3& row2, const GMhVector3* row0,
                              const GMhVector3* position, const GMhVector3* scale) {
    GMhMatrix43 matrix = FromRows(row0 ? *row0 : row1.Cross(row2), row1, row2, position ? *position : GMhVector3());
    matrix.NormalizeRows();
    if (scale) matrix.ScaleColumns(*scale);
    return matrix;
}

GMhMatrix44 GMhRotationAboutLine(const GMhVector3& point, const GMhVector3& direction, float angle) {
    // Takes a coordinate axis onto the line.
    GMhMatrix43 frame;
    GMhMatrix43 rotation;
    if (direction.x == 0 && direction.y == 0) {
        frame.SetRow(3, point);
        rotation.SetRotation(GMhAxis::Z, direction.z < 0 ? -angle : angle);
    } else {
        const float h = HorizontalLength(direction);
        const float cosElevation = h / direction.Length();
        const float sinElevation = direction.z / direction.Length();
        const float cosYaw = direction.x / h;
        const float sinYaw = direction.y / h;
        frame = FromRows({cosYaw * cosElevation, sinYaw * cosElevation, sinElevation}, {-sinYaw, cosYaw, 0},
                         {-cosYaw * sinElevation, -sinYaw * sinElevation, cosElevation}, point);
        rotation.SetRotation(GMhAxis::X, angle);
    }
    return GMhMatrix44(frame.OrthonormalInverse() * rotation * frame);
}

GMhMatrix43 GMhViewMatrix(const GMhVector3& position, const GMhVector3& direction, const GMhVector3& up) {
    const float length = direction.Length();
    if (length < kGMhTolerance) return {};

    // Cosines and sines of heading, pitch and roll.
    const float h = HorizontalLength(direction);
    const bool vertical = h < kGMhTolerance;
    const float ch = vertical ? 1 : direction.y / h;
    const float sh = vertical ? 0 : -direction.x / h;
    const float cp = vertical ? 1 : h / length;
    const float sp = vertical ? 0 : direction.z / length;
    const float cr = (cp * up.z + sh * sp * up.x - ch * sp * up.y) / up.Length();
    const float sr = 1 - cr * cr >= kGMhTolerance ? GMhSqrt(1 - cr * cr) : 0;

    GMhMatrix43 view = FromRows({ch * cr - sh * sp * sr, -sh * cp, sh * sp * cr + ch * sr},
                                {sh * cr + ch * sp * sr, ch * cp, sh * sr - ch * sp * cr}, {-cp * sr, sp, cp * cr});
    view.SetRow(3, -position * view.GetBlock());
    return view;
}

GMhMatrix43 GMhOrientationMatrix(const GMhVector3& position, const GMhVector3* direction, const GMhVector3* up,
                                 const GMhVector3& scale) {
    GMhMatrix43 matrix = HeadingAndPitch(direction ? *direction / direction->Length() : GMhVector3(0, 0, -1));
    if (up) {
        const GMhVector3 local = *up / up->Length() * matrix.GetBlock();
        matrix *= FromRows({local.z, 0, local.x}, {0, 1, 0}, {-local.x, 0, local.z});
    }
    matrix.Invert();
    matrix.ScaleColumns(scale);
    matrix.SetRow(3, position);
    return matrix;
}

GMhMatrix44 GMhPerspective(float fovY, float aspect, float zNear, float zFar) {
    const float scaleY = 1 / GMhTan(fovY / 2);
    return PerspectiveFromScales(scaleY / aspect, scaleY, zNear, zFar);
}

GMhMatrix44 GMhPerspectiveOffCenter(float left, float right, float bottom, float top, float zNear, float zFar) {
    GMhMatrix44 projection = PerspectiveFromScales(2 * zNear / (right - left), 2 * zNear / (top - bottom), zNear, zFar);
    projection.m[2][0] = (right + left) / (right - left);
    projection.m[2][1] = (top + bottom) / (top - bottom);
    return projection;
}

GMhMatrix44 GMhOrthographic(float width, float height, float zNear, float zFar) {
    GMhMatrix44 projection;
    projection.ScaleColumns(2 / width, 2 / height, 1 / (zNear - zFar));
    projection.m[3][2] = zNear / (zNear - zFar);
    return projection;
}

GMhMatrix44 GMhOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar) {
    GMhMatrix44 projection = GMhOrthographic(right - left, top - bottom, zNear, zFar);
    projection.m[3][0] = (left + right) / (left - right);
    projection.m[3][1] = (top + bottom) / (bottom - top);
    return projection;
}
