#include "tests/zumi/math/Near.h"
#include "zumi/math/GMhBox.h"
#include "zumi/math/GMhGeometry2D.h"

namespace {

const GMhBox kUnitBox{{0, 0, 0}, {1, 1, 1}};
const GMhTriangle kFloor{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};

GMhOrientedBox Cube(const GMhVector3& center, GMhAxis axis = GMhAxis::X, float degrees = 0) {
    GMhOrientedBox box{{}, {0.5f, 0.5f, 0.5f}};
    box.frame.SetRotationDeg(axis, degrees);
    box.frame.SetRow(3, center);
    return box;
}

TEST(GMhGeometry, InThePlane) {
    EXPECT_EQ(GMhOrientation({0, 0}, {1, 0}, {0, 1}), GMhWinding::CounterClockwise);
    EXPECT_EQ(GMhArea({0, 0}, {0, 2}, {3, 0}), -3);

    float t = 0;
    EXPECT_TRUE(GMhSegmentsCross({0, 0}, {4, 0}, {1, 0}, {1, 1}, &t) && t == 0.25f);
    EXPECT_TRUE(GMhSegmentsCross({1, 0}, {1, 4}, {0, 3}, {2, 3}, &t) && t == 0.75f);
    EXPECT_TRUE(!GMhSegmentsCross({0, 0}, {2, 0}, {1, 0}, {3, 0}, &t) && t == -1);
    GMhVector2 point;
    EXPECT_TRUE(GMhSegmentIntersection({0, 0}, {4, 4}, {0, 2}, {2, 0}, &point));
    EXPECT_TRUE(Near(point, {1, 1}));

    const GMhRect rect{{0, 0}, {2, 2}};
    EXPECT_TRUE(GMhSegmentTouchesRect({-1, 0.5f}, {1, 2.5f}, rect));
    EXPECT_FALSE(GMhSegmentTouchesRect({-1, 1.5f}, {1, 3.5f}, rect));
}

TEST(GMhGeometry, Triangles) {
    EXPECT_EQ(kFloor.Normal(), GMhVector3(0, 0, 4));
    EXPECT_FLOAT_EQ((GMhTriangle{{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}).SlopeDeg(), 45);
    EXPECT_EQ(GMhTriangle().Slope(), 0);
    EXPECT_TRUE(Near(kFloor.Tangent({0, 0}, {1, 0}, {0, 1}), {1, 0, 0}));

    GMhVector3 point;
    float t = 0;
    EXPECT_TRUE(GMhRayHitsTriangle({1, 1, 3}, {0, 0, -1}, kFloor, &point, &t));
    EXPECT_TRUE(point == GMhVector3(1, 1, 0) && t == 3);
    EXPECT_FALSE(GMhRayHitsTriangle({1, 1, 3}, {0, 0, 1}, kFloor));
    EXPECT_TRUE(GMhSegmentHitsTriangle({1, 1, 1}, {1, 1, -3}, kFloor));
    EXPECT_FALSE(GMhSegmentHitsTriangle({2, 2, 1}, {2, 2, -3}, kFloor, &point, &t));
    EXPECT_TRUE(point == GMhVector3(2, 2, 0) && t == 0.25f);
}

TEST(GMhGeometry, Overlaps) {
    EXPECT_TRUE(GMhBoxesOverlap(kUnitBox, {{1, 1, 1}, {2, 2, 2}}));
    EXPECT_FALSE(GMhBoxesOverlap(kUnitBox, {{0, 0, 1.1f}, {2, 2, 2}}));
    EXPECT_FALSE(GMhCenteredBoxesOverlap({1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {2, 0, 0}));
    EXPECT_TRUE(GMhSphereOverlapsBox(kUnitBox, {2, 0, 0}, 1));
    EXPECT_FALSE(GMhSphereOverlapsBox(kUnitBox, {2, 2, 0}, 1.9f));

    // Two edges meet crosswise when the centres are the square root of 2 apart; only their cross product tells.
    EXPECT_TRUE(GMhOrientedBoxesOverlap(Cube({}, GMhAxis::X, 45), Cube({0, 0, 1.4f}, GMhAxis::Y, 45)));
    EXPECT_FALSE(GMhOrientedBoxesOverlap(Cube({}, GMhAxis::X, 45), Cube({0, 0, 1.43f}, GMhAxis::Y, 45)));

    EXPECT_TRUE(GMhBoxOverlapsTriangle(kUnitBox, {{-9, -9, 0.5f}, {30, -9, 0.5f}, {-9, 30, 0.5f}}));
    EXPECT_TRUE(GMhBoxOverlapsTriangle(kUnitBox, {{-1, 0.5f, 0.1f}, {2, 0.5f, 0.1f}, {0, 0.5f, -5}}));
    EXPECT_FALSE(GMhBoxOverlapsTriangle(kUnitBox, {{3.1f, 0, 0}, {0, 3.1f, 0}, {0, 0, 3.1f}}));
}

TEST(GMhGeometry, SegmentsAndRaysAgainstBoxes) {
    GMhVector3 point;
    float t = -1;
    EXPECT_FALSE(GMhSegmentCrossesBoxFaces({0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, kUnitBox));
    EXPECT_TRUE(GMhSegmentCrossesFace({-1, 0.5f, 0}, {2, 0.5f, 0}, kUnitBox, GMhAxis::Z));
    EXPECT_TRUE(GMhSegmentHitsBox({0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}, kUnitBox, &point, &t) && t == 0);
    EXPECT_FALSE(GMhSegmentHitsBox({5, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, kUnitBox));

    const GMhVector3 origin(5, 0.5f, 0.5f), left(-1, 0, 0);
    EXPECT_TRUE(GMhRayHitsBox(origin, left, kUnitBox, &point, &t));
    EXPECT_TRUE(t == 5 && point == GMhVector3(0, 0.5f, 0.5f));
    EXPECT_TRUE(GMhRayEntersBox(origin, left, kUnitBox, &point, &t));
    EXPECT_TRUE(t == 4 && point == GMhVector3(1, 0.5f, 0.5f));
    EXPECT_FALSE(GMhRayEntersBox(origin, -left, kUnitBox) || GMhRayEntersBox({5, 2, 0}, left, kUnitBox));

    EXPECT_TRUE(GMhRayEntersOrientedBox({5, 0, 0}, left, Cube({}, GMhAxis::Z, 45), &point));
    EXPECT_TRUE(Near(point, {0.7071068f, 0, 0}));
    EXPECT_TRUE(GMhRayEntersOrientedBox({}, left, Cube({}), nullptr, &t) && t == kGMhTolerance);
    EXPECT_FALSE(GMhRayEntersOrientedBox({5, 0, 0.6f}, left, Cube({})));
}

}  // namespace
