#include "tests/zumi/math/Near.h"
#include "zumi/math/GMhQuaternion.h"
#include "zumi/math/GMhTransform.h"

namespace {

const GMhVector3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

GMhMatrix43 Rotation(GMhAxis axis, float angle) {
    GMhMatrix43 rotation;
    rotation.SetRotation(axis, angle);
    return rotation;
}

GMhVector3 Project(const GMhVector3& point, const GMhMatrix44& projection) {
    const GMhVector4 clip = GMhVector4(point, 1) * projection;
    return clip.Xyz() / clip.w;
}

TEST(GMhScalar, ClampsAndConverts) {
    EXPECT_EQ(GMhAcos(1.0000001f), 0);
    EXPECT_EQ(GMhAcos(-2), std::numbers::pi_v<float>);
    EXPECT_TRUE(std::isnan(GMhAcos(NAN)));
    EXPECT_EQ(GMhSinDeg(90), 1);
    EXPECT_FLOAT_EQ(GMhAtan2Deg(1, -1), 135);
    EXPECT_TRUE(GMhIsBetween(5, 1, 3) && GMhIsBetween(1, 5, 5));
    EXPECT_FALSE(GMhIsBetween(1, 5, 6) || GMhIsBetween(1, 5, NAN));
}

TEST(GMhVector, LengthsAndAngles) {
    GMhVector3 v(0.000001f, 0, 0);
    EXPECT_EQ(v.Normalize(), 0);
    EXPECT_TRUE(v.IsZero() && v.x == 0.000001f);
    EXPECT_EQ(GMhNormalize(&v, GMhVector3(0, 3, 4)), 5);
    EXPECT_EQ(v, GMhVector3(0, 0.6f, 0.8f));
    EXPECT_NE(GMhVector2(1, 2), GMhVector2(1, std::nextafter(2.0f, 3.0f)));
    EXPECT_EQ(GMhVector2().Angle({1, 0}), 0);
    // The signed angle has no such test.
    EXPECT_TRUE(std::isnan(GMhVector2().SignedAngle({1, 0})));
    EXPECT_FLOAT_EQ(GMhVector2(1, 0).SignedAngle({0, -1}), -kQuarterTurn);
    EXPECT_FLOAT_EQ(kX.SignedAngleDeg(kY, -kZ), -90);

    v = {1, 2, 3};
    GMhCross(&v, v, {4, 5, 6});
    EXPECT_EQ(v, GMhVector3(-3, 6, -3));
}

TEST(GMhVector, RotationsGiveUnitVectors) {
    GMhVector3 v(2, 0, 0);
    v.RotateDeg(GMhAxis::Z, 90);
    EXPECT_TRUE(Near(v, kY));
    GMhRotateDeg(&v, GMhVector3(3, 0, 4), kZ * 2, 90);
    EXPECT_TRUE(Near(v, {0, 0.6f, 0.8f}));
    GMhRotate(&v, kZ, kZ * 3, 1);
    EXPECT_TRUE(Near(v, {0, 0.6f, 0.8f}));
}

TEST(GMhMatrix, TransformsRowVectors) {
    GMhMatrix43 matrix;
    matrix.Translate(10, 0, 0, true);
    EXPECT_EQ(GMhVector3(1, 2, 3) * matrix, GMhVector3(11, 2, 3));
    EXPECT_EQ(GMhVector4(1, 2, 3, 0) * matrix, GMhVector4(1, 2, 3, 0));
    EXPECT_TRUE(Near(kY * Rotation(GMhAxis::X, kQuarterTurn), kZ));
    EXPECT_TRUE(Near(kZ * Rotation(GMhAxis::Y, kQuarterTurn), kX));

    GMhMatrix43 after = matrix;
    after.RotateDeg(GMhAxis::Z, 90, true);
    EXPECT_TRUE(Near(after, {0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 10, 0}));
    matrix.RotateDeg(GMhAxis::Z, 90, false);
    matrix.Translate(1, 0, 0, false);
    matrix.MoveAlongRow(2, 4);
    matrix.ScaleColumns(2, 3, 5);
    EXPECT_TRUE(Near(matrix, {0, 3, 0, -2, 0, 0, 0, 0, 5, 10, 1, 4}));
}

TEST(GMhMatrix, RotationAboutAnAxisTurnsTheOtherWay) {
    GMhMatrix44 out;
    GMhRotateDeg(&out, GMhMatrix44(), kZ * 2, 90, true);
    EXPECT_TRUE(Near(kX * out, -kY));
    GMhRotate(&out, GMhMatrix44(), kZ * 0.000001f, 1, true);
    EXPECT_TRUE(Near(kX * out, -kY));
    GMhRotateDeg(&out, GMhMatrix44(), kZ * 1.04f, 90, true);
    EXPECT_TRUE(Near(kX * out, kY * -1.04f));
}

TEST(GMhMatrix, Inverses) {
    const GMhMatrix44 general(2, 0, 1, 1, 1, 3, 0, 0, 0, 1, 4, 2, 5, 6, 7, 1);
    EXPECT_TRUE(Near(general * general.Inverse(), {}));

    GMhMatrix43 rigid = Rotation(GMhAxis::X, 0.3f) * Rotation(GMhAxis::Z, 1.1f);
    rigid.SetRow(3, GMhVector3(1, 2, 3));
    GMhMatrix44 out;
    GMhOrthonormalInverse(&out, rigid);
    EXPECT_TRUE(Near(out, GMhMatrix44(rigid.Inverse())));

    out = general;
    GMhInverse(&out, GMhMatrix43(0.000005f, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0));
    EXPECT_EQ(out, general);
}

TEST(GMhMatrix, RowsAndColumns) {
    GMhMatrix43 matrix(1, 2, 3, 0, 0, 0, 7, 8, 9, 10, 11, 12);
    EXPECT_EQ(matrix.Transposed(), GMhMatrix44(1, 0, 7, 10, 2, 0, 8, 11, 3, 0, 9, 12, 0, 0, 0, 1));
    GMhVector4 row;
    matrix.GetRow(3, &row);
    matrix.GetRow(4, &row);
    EXPECT_EQ(row, GMhVector4(10, 11, 12, 1));
    EXPECT_FALSE(matrix.HasUnitRows());
    matrix.NormalizeRows();
    EXPECT_EQ(matrix, GMhMatrix43(1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 11, 12));
    EXPECT_TRUE(matrix.HasUnitRows());
}

TEST(GMhTransform, AxesAndLines) {
    const GMhVector3 position(1, 2, 3);
    EXPECT_EQ(GMhMatrixFromAxes(kY * 2, kZ * 3, nullptr, &position, &position),
              GMhMatrix43(1, 0, 0, 0, 2, 0, 0, 0, 3, 1, 2, 3));
    EXPECT_EQ(GMhMatrixFromAxes(kY, kY), GMhMatrix43());
    EXPECT_TRUE(Near(kX * 2 * GMhRotationAboutLineDeg(kX, kZ, 90), {1, 1, 0}));
    EXPECT_TRUE(Near(kX * 2 * GMhRotationAboutLineDeg(kX, -kZ, 90), {1, -1, 0}));
    EXPECT_TRUE(Near((position + kX) * GMhRotationAboutLineDeg(position, {2, 2, 2}, 120), position + kY));
}

TEST(GMhTransform, ViewAndOrientation) {
    const GMhVector3 position(1, 2, 3), direction(2, -1, 2), up(1, 0, 1), ones(1, 1, 1);
    EXPECT_EQ(GMhViewMatrix(position, kZ * 0.000001f, kZ), GMhMatrix43());
    EXPECT_EQ(GMhViewMatrix(position, kY, kZ), GMhMatrix43(1, 0, 0, 0, 1, 0, 0, 0, 1, -1, -2, -3));
    const GMhMatrix43 view = GMhViewMatrix(position, direction, up);
    EXPECT_TRUE(Near((position + direction) * view, kY * 3));
    EXPECT_TRUE(Near(view * view.OrthonormalInverse(), {}));

    EXPECT_TRUE(Near(GMhOrientationMatrix(position, nullptr, nullptr, ones), {1, 0, 0, 0, 0, 1, 0, -1, 0, 1, 2, 3}));
    EXPECT_TRUE(Near(GMhOrientationMatrix({}, &kX, &kZ, position), {0, 2, 0, -1, 0, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_TRUE(Near(GMhOrientationMatrix({}, &kX, &kY, ones), {0, 0, -1, -1, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST(GMhTransform, ProjectionsMapTheirVolumeToTheUnitBox) {
    const GMhVector3 nearCorner(-1, -1, 0), farCorner(1, 1, 1);
    EXPECT_TRUE(Near(Project({-2, -1, -1}, GMhPerspectiveDeg(90, 2, 1, 101)), nearCorner));
    EXPECT_TRUE(Near(Project({202, 101, -101}, GMhPerspectiveDeg(90, 2, 1, 101)), farCorner));
    EXPECT_TRUE(Near(Project({1, 2, -2}, GMhPerspectiveOffCenter(1, 3, 2, 6, 2, 10)), nearCorner));
    EXPECT_TRUE(Near(Project({15, 30, -10}, GMhPerspectiveOffCenter(1, 3, 2, 6, 2, 10)), farCorner));
    EXPECT_TRUE(Near(Project({2, 3, -10}, GMhOrthographic(4, 6, 2, 10)), farCorner));
    EXPECT_TRUE(Near(Project({1, 2, -2}, GMhOrthographicOffCenter(1, 3, 2, 6, 2, 10)), nearCorner));
}

TEST(GMhQuaternion, AgreesWithTheMatrices) {
    const GMhQuaternion aboutX = GMhQuaternion::FromAxisAngleDeg(kX, 90);
    EXPECT_TRUE(Near(aboutX, {0.7071068f, 0, 0, -0.7071068f}));
    EXPECT_TRUE(Near(GMhQuaternion::FromBlock(aboutX.ToBlock()), -aboutX));

    GMhMatrix43 product;
    GMhMatrixFromQuaternion(&product, aboutX * GMhQuaternion::FromAxisAngle(kY, 0.4f));
    EXPECT_TRUE(Near(product, Rotation(GMhAxis::X, kQuarterTurn) * Rotation(GMhAxis::Y, 0.4f)));

    // Nearly half turns, with each axis in turn the largest.
    for (const GMhVector3& axis : {GMhVector3(3, 1, 2), GMhVector3(1, 3, 2), GMhVector3(2, 1, 3)}) {
        const GMhQuaternion q = GMhQuaternion::FromAxisAngle(axis.Normalized(), 3);
        EXPECT_TRUE(Near(GMhQuaternion::FromBlock(q.ToBlock()), q));
    }
}

TEST(GMhQuaternion, BlendsTakeTheShortWay) {
    const GMhQuaternion from = GMhQuaternion::FromAxisAngle(kZ, 0.2f), to = GMhQuaternion::FromAxisAngle(kZ, 1.8f);
    GMhQuaternion out;
    GMhSlerp(&out, from, -to, 0.25f);
    EXPECT_TRUE(Near(out, GMhQuaternion::FromAxisAngle(kZ, 0.6f)));
    GMhSlerp(&out, from, -from, 0.5f);
    EXPECT_TRUE(Near(out, from));
    GMhLerp(&out, {1, 0, 0, 0}, {0, 1, 0, 0}, 0.25f);
    EXPECT_EQ(out, GMhQuaternion(0.75f, 0.25f, 0, 0));
}

}  // namespace
