// Transforms. Both kinds are 16 floats in OpenGL's order: m[column * 4 + row], the translation in 12 to 14. Products
// read from left to right: `point * a * b` and `point * (a * b)` both apply a first.
#pragma once

#include "engine/basic/Quaternion.h"

namespace X7 {

// An affine transform. Its operations touch the upper three rows only.
struct Matrix43 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Matrix43() = default;
    explicit Matrix43(const Quaternion& rotation);

    static Matrix43 FromTransform(const Vector3f& position, const Quaternion& rotation, float scale = 1.0f);
    // Moves by `offset`, rotates by `first`, then by `second`, and moves to `position`.
    static Matrix43 FromPivot(const Vector3f& offset, const Vector3f& position, const Quaternion& first,
                              const Quaternion& second);
    static Matrix43 FromPositionScale(const Vector3f& position, float scale);
    // Pixels, from the top left, to clip space.
    static Matrix43 ScreenProjection(float width, float height);
    // `forward` and `up` are unit vectors at right angles.
    static Matrix43 LookAt(const Vector3f& eye, const Vector3f& forward, const Vector3f& up);

    constexpr float& operator[](int index) { return m[index]; }
    constexpr const float& operator[](int index) const { return m[index]; }
    constexpr Vector3f GetColumn(int column) const { return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2]}; }
    constexpr void SetColumn(int column, const Vector3f& v) {
        m[column * 4] = v.x;
        m[column * 4 + 1] = v.y;
        m[column * 4 + 2] = v.z;
    }
    constexpr Vector3f GetTranslation() const { return GetColumn(3); }
    constexpr void SetTranslation(const Vector3f& v) { SetColumn(3, v); }
    // The 3x3 part alone, as directions need it.
    constexpr Vector3f TransformDirection(const Vector3f& v) const {
        return GetColumn(0) * v.x + GetColumn(1) * v.y + GetColumn(2) * v.z;
    }

    void SetIdentity() { *this = {}; }
    void SetIdentity3x3();
    // A quick test that looks at the diagonal and the translation only.
    bool IsPlain() const;

    // Along the matrix's own axes.
    void Translate(const Vector3f& move) { SetTranslation(GetTranslation() + TransformDirection(move)); }
    // These apply after the present transform, so they act on its translation too.
    void Rotate(const Vector3f& unitAxis, float angle);
    void Scale(float factor) { Scale(factor, factor, factor); }
    void Scale(float x, float y, float z);
    // These apply before it.
    void Scale3x3(float factor) { Scale3x3(factor, factor, factor); }
    void Scale3x3(float x, float y, float z);

    void Transpose3x3();
    // False, and unchanged, when singular.
    bool Invert();

    constexpr bool operator==(const Matrix43&) const = default;
};

// An affine transform whose bottom row may add a perspective.
struct Matrix44 : Matrix43 {
    constexpr Matrix44() = default;
    constexpr Matrix44(const Matrix43& affine) : Matrix43(affine) {}
    explicit Matrix44(const Quaternion& rotation) : Matrix43(rotation) {}

    // The angle that it shows from bottom to top is half of `fovDegrees`; scenes are authored for that.
    static Matrix44 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    float Determinant() const;
    // False, and unchanged, when singular.
    bool Invert();

    // Screen points and depths run from 0 to 1, y upwards. Unproject on the inverse of the matrix that projected.
    Vector2f Project(const Vector3f& point) const;
    Vector3f Unproject(Vector2f screen, float depth) const;
};

constexpr Vector3f operator*(const Vector3f& point, const Matrix43& matrix) {
    return matrix.TransformDirection(point) + matrix.GetTranslation();
}
// With the perspective division.
Vector3f operator*(const Vector3f& point, const Matrix44& matrix);
inline Vector3f& operator*=(Vector3f& point, const Matrix43& matrix) {
    return point = point * matrix;
}
inline Vector3f& operator*=(Vector3f& point, const Matrix44& matrix) {
    return point = point * matrix;
}

// `first` counts as affine in both.
Matrix43 operator*(const Matrix43& first, const Matrix43& second);
Matrix44 operator*(const Matrix43& first, const Matrix44& second);
Matrix43& operator*=(Matrix43& first, const Matrix43& second);
// The full product.
Matrix44& operator*=(Matrix44& first, const Matrix44& second);

}  // namespace X7
