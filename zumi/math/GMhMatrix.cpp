#include "zumi/math/GMhMatrix.h"

namespace {

constexpr int kAxisCount = 3;

// The signed determinant of what is left without one row and one column.
double Cofactor(const GMhMatrix44& matrix, int skippedRow, int skippedColumn) {
    const auto at = [&](int row, int column) -> double {
        return matrix.m[row + (row >= skippedRow)][column + (column >= skippedColumn)];
    };
    const double minor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (skippedRow + skippedColumn) % 2 == 0 ? minor : -minor;
}

GMhVector4 IdentityRow(int row) {
    GMhVector4 unit;
    unit[row] = 1;
    return unit;
}

template <class Matrix, class Vector>
void SetGivenRows(Matrix& matrix, std::initializer_list<const Vector*> rows) {
    int row = 0;
    for (const Vector* given : rows) {
        if (given) matrix.SetRow(row, *given);
        ++row;
    }
}

}  // namespace

template <int Columns>
GMhMatrix4<Columns>::GMhMatrix4(const float* elements) {
    for (int index = 0; index < this->kCount; ++index) (*this)[index] = elements[index];
}

template <int Columns>
GMhMatrix4<Columns>::GMhMatrix4(const GMhMatrix4<Columns == 3 ? 4 : 3>& other) {
    for (int row = 0; row < 4; ++row) SetRow(row, other.Row(row));
}

template <int Columns>
void GMhMatrix4<Columns>::SetIdentity() {
    for (int row = 0; row < 4; ++row) SetRow(row, IdentityRow(row));
}

template <int Columns>
GMhMatrix33 GMhMatrix4<Columns>::GetBlock() const {
    GMhMatrix33 block;
    for (int row = 0; row < kAxisCount; ++row) std::copy_n(m[row], kAxisCount, block.m[row]);
    return block;
}

template <int Columns>
void GMhMatrix4<Columns>::SetBlock(const GMhMatrix33& block) {
    for (int row = 0; row < kAxisCount; ++row) std::copy_n(block.m[row], kAxisCount, m[row]);
}

template <int Columns>
GMhVector4 GMhMatrix4<Columns>::Row4(int row) const {
    return GMhVector4(Row(row), Columns == 4 ? m[row][Columns - 1] : IdentityRow(row).w);
}

template <int Columns>
void GMhMatrix4<Columns>::GetRow(int row, GMhVector3* out) const {
    if (out && row >= 0 && row < 4) *out = Row(row);
}

template <int Columns>
void GMhMatrix4<Columns>::GetRow(int row, GMhVector4* out) const {
    if (out && row >= 0 && row < 4) *out = Row4(row);
}

template <int Columns>
void GMhMatrix4<Columns>::SetRow(int row, const GMhVector3& v) {
    SetRow(row, GMhVector4(v, row == kTranslationRow ? 1 : 0));
}

template <int Columns>
void GMhMatrix4<Columns>::SetRow(int row, const GMhVector4& v) {
    if (row < 0 || row >= 4) return;
    for (int column = 0; column < Columns; ++column) m[row][column] = v[column];
}

template <int Columns>
void GMhMatrix4<Columns>::SetRows(const GMhVector3* row0, const GMhVector3* row1, const GMhVector3* row2,
                                  const GMhVector3* row3) {
    SetGivenRows(*this, {row0, row1, row2, row3});
}

template <int Columns>
void GMhMatrix4<Columns>::SetRows(const GMhVector4* row0, const GMhVector4* row1, const GMhVector4* row2,
                                  const GMhVector4* row3) {
    SetGivenRows(*this, {row0, row1, row2, row3});
}

template <int Columns>
void GMhMatrix4<Columns>::SetColumn(int column, const GMhVector3& v) {
    for (int row = 0; row < kAxisCount; ++row) m[row][column] = v[row];
}

template <int Columns>
void GMhMatrix4<Columns>::SetColumn(int column, const GMhVector4& v) {
    for (int row = 0; row < 4; ++row) m[row][column] = v[row];
}

template <int Columns>
GMhMatrix4<Columns> GMhMatrix4<Columns>::operator*(const GMhMatrix4& other) const {
    GMhMatrix4 product;
    for (int row = 0; row < 4; ++row) product.SetRow(row, Row4(row) * other);
    return product;
}

template <int Columns>
void GMhMatrix4<Columns>::SetRotation(GMhAxis axis, float angle) {
    // The rotation takes the next axis towards the one after it.
    const int from = (static_cast<int>(axis) + 1) % kAxisCount;
    const int to = (from + 1) % kAxisCount;
    SetIdentity();
    m[from][from] = m[to][to] = GMhCos(angle);
    m[from][to] = GMhSin(angle);
    m[to][from] = -m[from][to];
}

template <int Columns>
void GMhMatrix4<Columns>::Rotate(GMhAxis axis, float angle, bool post) {
    GMhMatrix4 rotation;
    rotation.SetRotation(axis, angle);
    *this = post ? *this * rotation : rotation * *this;
}

template <int Columns>
bool GMhMatrix4<Columns>::Rotate(const GMhVector3& axis, float angle, bool post) {
    const float lengthSquared = axis.LengthSquared();
    if (lengthSquared < kGMhTolerance) return false;
    const auto [x, y, z] = GMhIsUnitLengthSquared(lengthSquared) ? axis : axis.Normalized();
    const float c = GMhCos(angle);
    const float s = GMhSin(angle);
    const float t = 1 - c;

    GMhMatrix4 rotation;
    rotation.SetRow(0, GMhVector3(c + t * x * x, t * x * y - z * s, t * x * z + y * s));
    rotation.SetRow(1, GMhVector3(t * x * y + z * s, c + t * y * y, t * y * z - x * s));
    rotation.SetRow(2, GMhVector3(t * x * z - y * s, t * y * z + x * s, c + t * z * z));
    *this = post ? *this * rotation : rotation * *this;
    return true;
}

template <int Columns>
bool GMhMatrix4<Columns>::Invert() {
    const GMhMatrix44 full(*this);
    double determinant = 0;
    for (int column = 0; column < 4; ++column) determinant += full.m[0][column] * Cofactor(full, 0, column);
    if (std::abs(determinant) < kGMhTolerance) return false;

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < Columns; ++column) {
            m[row][column] = static_cast<float>(Cofactor(full, column, row) / determinant);
        }
    }
    return true;
}

template <int Columns>
GMhMatrix4<Columns> GMhMatrix4<Columns>::Inverse() const {
    GMhMatrix4 inverse = *this;
    inverse.Invert();
    return inverse;
}

template <int Columns>
GMhMatrix4<Columns> GMhMatrix4<Columns>::OrthonormalInverse() const {
    GMhMatrix4 inverse;
    for (int row = 0; row < kAxisCount; ++row) inverse.SetRow(row, Column(row));
    inverse.SetRow(kTranslationRow, -Row(kTranslationRow) * inverse.GetBlock());
    return inverse;
}

template <int Columns>
GMhMatrix44 GMhMatrix4<Columns>::Transposed() const {
    GMhMatrix44 transposed;
    for (int row = 0; row < 4; ++row) transposed.SetColumn(row, Row4(row));
    return transposed;
}

template <int Columns>
void GMhMatrix4<Columns>::ScaleColumns(const GMhVector3& scale) {
    for (int column = 0; column < kAxisCount; ++column) SetColumn(column, Column(column) * scale[column]);
}

template <int Columns>
void GMhMatrix4<Columns>::NormalizeRows() {
    for (int row = 0; row < kAxisCount; ++row) {
        if (Row4(row) == GMhVector4()) return ResetBlock();
        SetRow(row, Row4(row).Normalized());
    }
}

template <int Columns>
bool GMhMatrix4<Columns>::HasUnitRows() const {
    for (int row = 0; row < kAxisCount; ++row) {
        if (!GMhIsUnitLengthSquared(Row4(row).LengthSquared())) return false;
    }
    return true;
}

template <int Columns>
void GMhMatrix4<Columns>::MoveAlongRow(int row, float distance) {
    if (distance == 0) return;
    const GMhVector3 offset = Row(row) * distance;
    Translate(offset.x, offset.y, offset.z, true);
}

template <int Columns>
void GMhMatrix4<Columns>::Translate(float x, float y, float z, bool parent) {
    const GMhVector3 offset = parent ? GMhVector3(x, y, z) : GMhVector3(x, y, z) * GetBlock();
    for (int column = 0; column < kAxisCount; ++column) m[kTranslationRow][column] += offset[column];
}

template struct GMhMatrix4<3>;
template struct GMhMatrix4<4>;
