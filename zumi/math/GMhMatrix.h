// Matrices for row vectors, stored row by row. Rows 0 to 2 are the images of the axes (the block) and row 3 is the
// translation; a * b applies a first. A GMhMatrix43 acts as if it had a last column of (0, 0, 0, 1).
#pragma once

#include "zumi/math/GMhVector.h"

struct GMhMatrix33 : GMhComponents<GMhMatrix33, 9> {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    GMhVector3 Row(int row) const { return GMhVector3(m[row]); }
};

// Four rows of three or four columns.
template <int Columns>
struct GMhMatrix4 : GMhComponents<GMhMatrix4<Columns>, 4 * Columns> {
    static constexpr int kTranslationRow = 3;

    float m[4][Columns];

    GMhMatrix4() { SetIdentity(); }
    // Without `identity` the elements are left unset.
    explicit GMhMatrix4(bool identity) {
        if (identity) SetIdentity();
    }
    explicit GMhMatrix4(const float* elements);
    template <class... Elements>
    requires(sizeof...(Elements) == 4 * Columns) GMhMatrix4(Elements... elements) {
        int index = 0;
        (((*this)[index++] = static_cast<float>(elements)), ...);
    }
    // Drops or adds the last column.
    explicit GMhMatrix4(const GMhMatrix4<Columns == 3 ? 4 : 3>& other);

    void SetIdentity();
    GMhMatrix33 GetBlock() const;
    void SetBlock(const GMhMatrix33& block);
    void ResetBlock() { SetBlock({}); }

    GMhVector3 Row(int row) const { return GMhVector3(m[row]); }
    GMhVector4 Row4(int row) const;
    // These do nothing for a row outside 0 to 3, or a null pointer. Three floats set the last column as in the
    // identity.
    void GetRow(int row, GMhVector3* out) const;
    void GetRow(int row, GMhVector4* out) const;
    void SetRow(int row, const GMhVector3& v);
    void SetRow(int row, const GMhVector4& v);
    template <class Vector>
    void GetRows(Vector* row0, Vector* row1, Vector* row2, Vector* row3) const {
        int row = 0;
        for (Vector* out : {row0, row1, row2, row3}) GetRow(row++, out);
    }
    void SetRows(const GMhVector3* row0, const GMhVector3* row1, const GMhVector3* row2, const GMhVector3* row3);
    void SetRows(const GMhVector4* row0, const GMhVector4* row1, const GMhVector4* row2, const GMhVector4* row3);

    // The column must exist.
    GMhVector3 Column(int column) const { return {m[0][column], m[1][column], m[2][column]}; }
    GMhVector4 Column4(int column) const { return GMhVector4(Column(column), m[3][column]); }
    void SetColumn(int column, const GMhVector3& v);
    void SetColumn(int column, const GMhVector4& v);

    using GMhComponents<GMhMatrix4, 4 * Columns>::operator*=;
    GMhMatrix4 operator*(const GMhMatrix4& other) const;
    GMhMatrix4& operator*=(const GMhMatrix4& other) { return *this = *this * other; }

    // Right-handed. `post` applies the rotation after this matrix, which turns the translation too; else before it.
    void SetRotation(GMhAxis axis, float angle);
    void Rotate(GMhAxis axis, float angle, bool post);
    // Left-handed, unlike the others. False, and no change, for an axis too short to have a direction.
    bool Rotate(const GMhVector3& axis, float angle, bool post);
    void SetRotationDeg(GMhAxis axis, float degrees) { SetRotation(axis, GMhDegToRad(degrees)); }
    void RotateDeg(GMhAxis axis, float degrees, bool post) { Rotate(axis, GMhDegToRad(degrees), post); }
    bool RotateDeg(const GMhVector3& axis, float degrees, bool post) {
        return Rotate(axis, GMhDegToRad(degrees), post);
    }

    // A matrix whose determinant is within the tolerance stays as it is, and Invert gives false.
    bool Invert();
    GMhMatrix4 Inverse() const;
    // For a rotation with a translation; that is not checked.
    GMhMatrix4 OrthonormalInverse() const;
    GMhMatrix4<4> Transposed() const;

    // Of the block alone.
    void ScaleColumns(const GMhVector3& scale);
    void ScaleColumns(float x, float y, float z) { ScaleColumns({x, y, z}); }
    void ScaleColumns(const float* scale) { ScaleColumns(GMhVector3(scale)); }
    // A block with a zero row becomes the identity.
    void NormalizeRows();
    bool HasUnitRows() const;

    void MoveAlongRow(int row, float distance);
    // By an offset in the parent's axes, or in the matrix's own.
    void Translate(float x, float y, float z, bool parent);
};

using GMhMatrix43 = GMhMatrix4<3>;
using GMhMatrix44 = GMhMatrix4<4>;
extern template struct GMhMatrix4<3>;
extern template struct GMhMatrix4<4>;

inline GMhVector3 operator*(const GMhVector3& v, const GMhMatrix33& matrix) {
    return matrix.Row(0) * v.x + matrix.Row(1) * v.y + matrix.Row(2) * v.z;
}

// As a point. There is no division by w.
template <int Columns>
GMhVector3 operator*(const GMhVector3& v, const GMhMatrix4<Columns>& matrix) {
    return v * matrix.GetBlock() + matrix.Row(3);
}

template <int Columns>
GMhVector4 operator*(const GMhVector4& v, const GMhMatrix4<Columns>& matrix) {
    return matrix.Row4(0) * v.x + matrix.Row4(1) * v.y + matrix.Row4(2) * v.z + matrix.Row4(3) * v.w;
}

inline GMhVector3& operator*=(GMhVector3& v, const GMhMatrix33& matrix) {
    return v = v * matrix;
}
template <int Columns>
GMhVector3& operator*=(GMhVector3& v, const GMhMatrix4<Columns>& matrix) {
    return v = v * matrix;
}
template <int Columns>
GMhVector4& operator*=(GMhVector4& v, const GMhMatrix4<Columns>& matrix) {
    return v = v * matrix;
}

// The input is converted to the output's type first. Where the member gives false, the output is not written.
template <int Out, int In>
void GMhInverse(GMhMatrix4<Out>* out, const GMhMatrix4<In>& matrix) {
    if (GMhMatrix4<Out> result(matrix); result.Invert()) *out = result;
}

template <int Out, int In>
void GMhOrthonormalInverse(GMhMatrix4<Out>* out, const GMhMatrix4<In>& matrix) {
    *out = GMhMatrix4<Out>(matrix).OrthonormalInverse();
}

template <int In>
void GMhTranspose(GMhMatrix44* out, const GMhMatrix4<In>& matrix) {
    *out = matrix.Transposed();
}

template <int Columns>
void GMhRotate(GMhMatrix4<Columns>* out, GMhMatrix4<Columns> matrix, const GMhVector3& axis, float angle, bool post) {
    if (matrix.Rotate(axis, angle, post)) *out = matrix;
}

template <int Columns>
void GMhRotateDeg(GMhMatrix4<Columns>* out, const GMhMatrix4<Columns>& matrix, const GMhVector3& axis, float degrees,
                  bool post) {
    GMhRotate(out, matrix, axis, GMhDegToRad(degrees), post);
}
