#include "engine/basic/Color.h"
#include "engine/basic/Frustum.h"
#include "engine/basic/Random.h"
#include "engine/basic/Spline.h"
#include "tests/engine/basic/MathChecks.h"

using namespace X7;
using test::Near;
using test::SameRotation;

namespace {

constexpr Vector3f kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(Color4ub(Color4f(1e30f, 0.5f, -0.1f, 1.2f)), Color4ub(255, 128, 0, 255));
}

TEST(Vector, TooShortCountsAsZero) {
    EXPECT_EQ(Vector3f(1e-7f, 0, 0).Normalized(), kZ);
    const Vector3f tiny(6e-7f, 6e-7f, 0);
    EXPECT_FALSE(tiny.IsZero());
    EXPECT_FALSE(tiny);
    Vector3f turned = kX;
    turned.Rotate(kZ, kPi / 2);
    EXPECT_TRUE(Near(turned, kY));
}

TEST(Color, PacksAndParses) {
    Color4ub color(1, 2, 3, 4);
    EXPECT_EQ(color.GetRGB(), 0x030201u);
    color.SetByHexString("Zz8a00");
    EXPECT_EQ(color, Color4ub(255, 0x8A, 0, 4));
    color.SetByHexString(u"102");
    EXPECT_EQ(color, Color4ub(16, 0x8A, 0, 4));
    EXPECT_EQ(Color4ub(255, 128, 10, 51) * Color4ub(255, 128, 0, 100), Color4ub(255, 64, 0, 20));
    EXPECT_EQ(Color4ub(255, 9, 0, 7) * 0.5f, Color4ub(127, 4, 0, 255));

    color.PackFloat(0x0.804020p0f);
    EXPECT_EQ(color, Color4ub(0, 0x20, 0x40, 0x80));
    EXPECT_EQ(color.UnpackFloat(), 0x0.804020p0f);
    color.PackFloat(1.0f);
    EXPECT_EQ(color, Color4ub(255, 255, 255, 255));

    Color3f floats;
    floats.SetPacked(0x0033FF);
    EXPECT_TRUE(Near(floats.ToVector(), {1, 0.2f, 0}));
}

TEST(Random, FollowsXorshift128) {
    Random random;
    // x = 0 leaves w ^ (w >> 19): 0x05491333 ^ 0xA9.
    random.SetSeed(0);
    EXPECT_EQ(random.GenerateUint(), 0x0549139Au);
    EXPECT_NE(Random().GenerateUint(), Random().GenerateUint());
}

TEST(Quaternion, FacesEveryDirectionWithoutRoll) {
    for (const Vector3f& direction : {kX, -kX, kY, -kY, kZ, -kZ, Vector3f(-1, 2, -3), Vector3f(3, -1, 2)}) {
        const Quaternion rotation = Quaternion::FromDirection(direction);
        EXPECT_TRUE(Near(kY * rotation, direction.Normalized()));
        EXPECT_NEAR(rotation.GetRight().z, 0, 1e-5);
    }
    EXPECT_TRUE(Quaternion::FromDirection(kY).IsIdentity());
}

TEST(Quaternion, ConvertsToAndFromOtherForms) {
    EXPECT_TRUE(Near(kX * Quaternion::FromEuler(0, kPi / 2, 0), -kZ));
    EXPECT_TRUE(Near(Quaternion::FromEuler(0.3f, -1.1f, 0.7f).ToEuler(), {0.3f, -1.1f, 0.7f}));
    EXPECT_TRUE(Near(Quaternion::FromEuler(0, 0.5f, kPi / 2).ToEuler(), {0, 0.5f, kPi / 2}));
    for (const Quaternion& rotation : {Quaternion::FromEuler(1, 2, 3), Quaternion(1, 0, 0, 0), Quaternion(0, 1, 0, 0),
                                       Quaternion(0, 0.6f, 0.8f, 0)}) {
        EXPECT_TRUE(SameRotation(Quaternion(Matrix43(rotation)), rotation));
    }
    Vector3f axis;
    float angle = 1;
    Quaternion().ToAxisAngle(axis, angle);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis.Magnitude(), 1);
    EXPECT_TRUE(SameRotation(Slerp({}, -Quaternion(kZ, 1), 0.25f), Quaternion(kZ, 0.25f)));
}

TEST(Matrix, ProductsApplyTheLeftFirst) {
    const Matrix43 move = Matrix43::FromPositionScale({1, 0, 0}, 2);
    const Matrix43 turn(Quaternion(kZ, kPi / 2));
    EXPECT_TRUE(Near(kX * (move * turn), {0, 3, 0}));
    EXPECT_TRUE(Near(kX * (move * Matrix44(turn)), {0, 3, 0}));
    EXPECT_TRUE(Near(kX * (turn * move), {1, 2, 0}));
    EXPECT_TRUE(Near(Vector3f(800, 0, 0) * Matrix43::ScreenProjection(800, 600), {1, 1, 0}));
}

TEST(Matrix, InvertsUnlessSingular) {
    const Matrix43 transform = Matrix43::FromTransform({1, 2, 3}, Quaternion::FromEuler(1, 2, 3), 2);
    Matrix43 inverse = transform;
    ASSERT_TRUE(inverse.Invert());
    EXPECT_TRUE(Near(Vector3f(4, 5, 6) * transform * inverse, {4, 5, 6}));
    EXPECT_NEAR(Matrix44(transform).Determinant(), 8, 1e-4);

    Matrix43 flat = Matrix43::FromPositionScale({1, 2, 3}, 0);
    EXPECT_FALSE(flat.Invert());
    EXPECT_FALSE(Matrix44(flat).Invert());
    EXPECT_EQ(flat.GetTranslation(), Vector3f(1, 2, 3));
}

// From (0, -10, 0) along +Y, a right angle wide and high.
Matrix44 ViewProjection() {
    return Matrix43::LookAt({0, -10, 0}, kY, kZ) * Matrix44::Perspective(180, 1, 1, 100);
}

TEST(Matrix, ProjectsAndUnprojects) {
    Matrix44 matrix = ViewProjection();
    const Vector2f screen = matrix.Project({5, 0, -10});
    EXPECT_TRUE(Near({screen.x, screen.y, 0}, {0.75f, 0, 0}));
    EXPECT_EQ(matrix.Project({3, -10, 0}), Vector2f(0.5f, 0.5f));
    ASSERT_TRUE(matrix.Invert());
    EXPECT_TRUE(Near(matrix.Unproject({1, 0.5f}, 0), {1, -9, 0}));
}

TEST(Frustum, TestsSpheresAndPlacedBoxes) {
    const Frustum frustum(ViewProjection());
    EXPECT_TRUE(frustum.ContainsSphere({11, 0, 0}, 1));
    EXPECT_FALSE(frustum.ContainsSphere({12, 0, 0}, 1));
    EXPECT_FALSE(frustum.ContainsSphere({0, 92, 0}, 1));

    BoundingBox box;
    EXPECT_FALSE(frustum.IsVisible(box, {}, {}, 1));
    box.AddPoint({-1, -1, -1});
    box.AddPoint({1, 1, 1});
    EXPECT_TRUE(frustum.IsVisible(box, {11.5f, 0, 0}, {}, 1));
    // A rotated box is tested by a sphere of its whole diagonal only.
    EXPECT_FALSE(frustum.IsVisible(box, {14, 0, 0}, {}, 1));
    EXPECT_TRUE(frustum.IsVisible(box, {14, 0, 0}, Quaternion(kZ, 1), 1));

    box.Transform({10, 0, 0}, Quaternion(kZ, kPi / 4), 2);
    EXPECT_TRUE(Near(box.GetMax(), {10 + 2 * Sqrt(2), 2 * Sqrt(2), 2}));
}

TEST(Spline, InterpolatesAndClamps) {
    SplineV curve;
    curve.AddPoint(2, kX * 4);
    curve.AddPoint(0, {});
    EXPECT_TRUE(Near(curve.Evaluate(0.5f), kX * 0.625f));
    curve.AddPoint(1, kX);
    // The middle tangent is 0.75 * (1 + 3), and weighs -1/8 half-way.
    EXPECT_TRUE(Near(curve.Evaluate(0.5f), kX * 0.125f));
    EXPECT_TRUE(Near(curve.Evaluate(1.5f, false), kX * 2.5f));
    EXPECT_EQ(curve.Evaluate(-1), Vector3f());
    EXPECT_EQ(curve.Evaluate(9), kX * 4);

    // Closed, its ends get the tangent 0.75 * (-4 + 1).
    curve.AddPoint(3, {});
    curve.SetClosed(true);
    EXPECT_TRUE(Near(curve.Evaluate(0.5f), kX * (0.125f - 2.25f / 8)));
    EXPECT_TRUE(Near(CatmullRom({}, kX, kX * 2, kX * 7, 0.5f), kX * 1.25f));
}

TEST(Spline, KeysAtOneTimeStayFinite) {
    SplineV points;
    SplineQ rotations;
    float value = 0;
    for (const float time : {0.0f, 1.0f, 1.0f, 2.0f}) {
        points.AddPoint(time, kX * value);
        rotations.AddPoint(time, Quaternion(kZ, value++ * 0.1f) * (time == 2 ? -1.0f : 1.0f));
    }
    EXPECT_TRUE(Near(points.Evaluate(0.5f), kX * (0.5f - 0.75f / 8)));
    EXPECT_TRUE(Near(rotations.Evaluate(1.5f).GetForward(), kY * Quaternion(kZ, 0.25f), 0.05f));
}

}  // namespace
