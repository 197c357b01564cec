// Whole matrices from geometric descriptions. A null pointer selects the default that its function names.
#pragma once

#include "zumi/math/GMhMatrix.h"

// Rows 1 and 2 are given; row 0 defaults to their cross product. The rows are normalised, then the columns scaled.
GMhMatrix43 GMhMatrixFromAxes(const GMhVector3& row1, const GMhVector3& row2, const GMhVector3* row0 = nullptr,
                              const GMhVector3* position = nullptr, const GMhVector3* scale = nullptr);

// Right-handed, about the line through `point`.
GMhMatrix44 GMhRotationAboutLine(const GMhVector3& point, const GMhVector3& direction, float angle);
inline GMhMatrix44 GMhRotationAboutLineDeg(const GMhVector3& point, const GMhVector3& direction, float degrees) {
    return GMhRotationAboutLine(point, direction, GMhDegToRad(degrees));
}

// Into the space of a camera that looks along +Y with +Z up.
GMhMatrix43 GMhViewMatrix(const GMhVector3& position, const GMhVector3& direction, const GMhVector3& up);

// Places an object. The direction defaults to (0, 0, -1); without `up` there is no roll.
GMhMatrix43 GMhOrientationMatrix(const GMhVector3& position, const GMhVector3* direction, const GMhVector3* up,
                                 const GMhVector3& scale);

// Right-handed projections: the camera looks along -Z, and depth runs from 0 at `zNear` to 1 at `zFar`.
GMhMatrix44 GMhPerspective(float fovY, float aspect, float zNear, float zFar);
inline GMhMatrix44 GMhPerspectiveDeg(float fovY, float aspect, float zNear, float zFar) {
    return GMhPerspective(GMhDegToRad(fovY), aspect, zNear, zFar);
}
GMhMatrix44 GMhPerspectiveOffCenter(float left, float right, float bottom, float top, float zNear, float zFar);
GMhMatrix44 GMhOrthographic(float width, float height, float zNear, float zFar);
GMhMatrix44 GMhOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar);
