#include "engine/basic/Matrix.h"

namespace X7 {
namespace {

constexpr int kSize = 4;

// The fourth row's result for a point.
float HomogeneousW(const Matrix44& m, const Vector3f& point) {
    return m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
}

float Cofactor(const Matrix44& m, int row, int column) {
    // The other rows and columns in cyclic order, which is an even permutation of three.
    const auto at = [&](int r, int c) { return m[(column + c) % kSize * kSize + (row + r) % kSize]; };
    const auto minorColumn = [&](int c) { return Vector3f(at(1, c), at(2, c), at(3, c)); };
    const float minor = Dot(minorColumn(1), Cross(minorColumn(2), minorColumn(3)));
    return (row + column) % 2 == 0 ? minor : -minor;
}

}  // namespace

Matrix43::Matrix43(const Quaternion& rotation) {
    SetColumn(0, rotation.GetRight());
    SetColumn(1, rotation.GetForward());
    SetColumn(2, rotation.GetUp());
}

Matrix43 Matrix43::FromTransform(const Vector3f& position, const Quaternion& rotation, float scale) {
    Matrix43 result(rotation);
    if (scale != 1.0f) result.Scale3x3(scale);
    result.SetTranslation(position);
    return result;
}

Matrix43 Matrix43::FromPivot(const Vector3f& offset, const Vector3f& position, const Quaternion& first,
                             const Quaternion& second) {
    Matrix43 result = FromTransform(position, second * first);
    result.Translate(offset);
    return result;
}

Matrix43 Matrix43::FromPositionScale(const Vector3f& position, float scale) {
    return FromTransform(position, {}, scale);
}

Matrix43 Matrix43::ScreenProjection(float width, float height) {
    Matrix43 result;
    result.Scale3x3(2.0f / width, -2.0f / height, 1.0f);
    result.SetTranslation({-1.0f, 1.0f, 0.0f});
    return result;
}

Matrix43 Matrix43::LookAt(const Vector3f& eye, const Vector3f& forward, const Vector3f& up) {
    const Vector3f side = Cross(forward, up);
    Matrix43 result;
    result.SetColumn(0, side);
    result.SetColumn(1, Cross(side, forward));
    result.SetColumn(2, -forward);
    result.Transpose3x3();
    result.Translate(-eye);
    return result;
}

void Matrix43::SetIdentity3x3() {
    for (int column = 0; column < 3; ++column) SetColumn(column, Matrix43().GetColumn(column));
}

bool Matrix43::IsPlain() const {
    return m[0] == 1 && m[5] == 1 && m[10] == 1 && m[12] == 0 && m[13] == 0 && m[14] == 0;
}

void Matrix43::Rotate(const Vector3f& unitAxis, float angle) {
    if (!IsZero(angle)) *this *= Matrix43(Quaternion(unitAxis, angle));
}

void Matrix43::Scale(float x, float y, float z) {
    for (int column = 0; column < kSize; ++column) {
        const Vector3f v = GetColumn(column);
        SetColumn(column, {v.x * x, v.y * y, v.z * z});
    }
}

void Matrix43::Scale3x3(float x, float y, float z) {
    SetColumn(0, GetColumn(0) * x);
    SetColumn(1, GetColumn(1) * y);
    SetColumn(2, GetColumn(2) * z);
}

void Matrix43::Transpose3x3() {
    std::swap(m[1], m[4]);
    std::swap(m[2], m[8]);
    std::swap(m[6], m[9]);
}

bool Matrix43::Invert() {
    const Vector3f x = GetColumn(0), y = GetColumn(1), z = GetColumn(2);
    const float determinant = Dot(x, Cross(y, z));
    if (determinant == 0.0f) return false;

    Matrix43 inverse;
    inverse.SetColumn(0, Cross(y, z) / determinant);
    inverse.SetColumn(1, Cross(z, x) / determinant);
    inverse.SetColumn(2, Cross(x, y) / determinant);
    inverse.Transpose3x3();
    inverse.Translate(-GetTranslation());
    *this = inverse;
    return true;
}

Matrix44 Matrix44::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    const float focal = 1.0f / std::tan(fovDegrees * 0.25f * kPi / 180.0f);
    Matrix44 result;
    result[0] = focal / aspect;
    result[5] = focal;
    result[10] = (nearPlane + farPlane) / (nearPlane - farPlane);
    result[11] = -1.0f;
    result[14] = 2.0f * nearPlane * farPlane / (nearPlane - farPlane);
    result[15] = 0.0f;
    return result;
}

float Matrix44::Determinant() const {
    float sum = 0.0f;
    for (int row = 0; row < kSize; ++row) sum += m[row] * Cofactor(*this, row, 0);
    return sum;
}

bool Matrix44::Invert() {
    const float determinant = Determinant();
    if (determinant == 0.0f) return false;
    const Matrix44 source = *this;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column)
            m[row * kSize + column] = Cofactor(source, row, column) / determinant;
    }
    return true;
}

Vector2f Matrix44::Project(const Vector3f& point) const {
    const Vector3f clip = IsNotZero(HomogeneousW(*this, point)) ? point * *this : Vector3f();
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f};
}

Vector3f Matrix44::Unproject(Vector2f screen, float depth) const {
    return (Vector3f(screen.x, screen.y, depth) * 2.0f - 1.0f) * *this;
}

Vector3f operator*(const Vector3f& point, const Matrix44& matrix) {
    const Vector3f undivided = point * static_cast<const Matrix43&>(matrix);
    const float w = HomogeneousW(matrix, point);
    return IsNotZero(w) ? undivided / w : undivided;
}

Matrix43& operator*=(Matrix43& first, const Matrix43& second) {
    Matrix43 product = first;
    for (int column = 0; column < 3; ++column)
        product.SetColumn(column, second.TransformDirection(first.GetColumn(column)));
    product.SetTranslation(first.GetTranslation() * second);
    return first = product;
}

Matrix44& operator*=(Matrix44& first, const Matrix44& second) {
    Matrix44 product;
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < kSize; ++k) sum += second[k * kSize + row] * first[column * kSize + k];
            product[column * kSize + row] = sum;
        }
    }
    return first = product;
}

Matrix43 operator*(const Matrix43& first, const Matrix43& second) {
    Matrix43 product = first;
    return product *= second;
}

Matrix44 operator*(const Matrix43& first, const Matrix44& second) {
    Matrix44 product;
    for (int column = 0; column < kSize; ++column) product.SetColumn(column, first.GetColumn(column));
    return product *= second;
}

}  // namespace X7
