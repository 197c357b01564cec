#include "engine/basic/Time.h"
#include "engine/scene/AnimatedCamera.h"
#include "engine/scene/DebugCamera.h"
#include "tests/engine/basic/MathChecks.h"
#include "tests/engine/scene/Kernel.h"

using namespace X7;
using namespace test;

namespace {

struct Cameras : Kernel {
    Cameras() {
        camera->SetDolly({0, 10, 50});
        eye = camera;
    }

    void Settle() {
        for (int frame = 0; frame < 200; ++frame) Step();
    }

    DebugCamera* camera = scene.AddChild(std::make_unique<DebugCamera>());
};

TEST_F(Cameras, TheEyeSitsBehindThePivot) {
    EXPECT_EQ(Camera().GetAbsoluteRange(), Vector3f(0.3f, 100, 90));
    camera->SetRelativeScale(2);
    Step();
    Step();
    EXPECT_EQ(graphics.GetEyePosition(), Vector3f(0, -10, 0));
    EXPECT_EQ(graphics.GetCameraRange(), Vector3f(0.6f, 200, 90));
    EXPECT_EQ(camera->GetRelativePosition(), Vector3f());
}

// A velocity v, damped by d each millisecond, covers v / (1 - d) in all.
TEST_F(Cameras, DragsAndTheWheelGlideToRest) {
    EXPECT_FALSE(camera->OnMouseMove({}, {12, 0}));
    core.OnKey({}, Key::MouseRight, true);
    EXPECT_TRUE(camera->OnMouseMove({}, {12, -24}));
    EXPECT_TRUE(camera->OnWheel({}, 1));
    Settle();
    EXPECT_TRUE(Near(camera->GetRelativePosition(), {1, 2, 0}, 1e-3f));
    EXPECT_NEAR(camera->GetDolly().y, 8, 1e-3);

    core.OnKey({}, Key::MouseLeft, true);
    camera->OnMouseMove({}, {150, 0});
    camera->OnWheel({}, -100);
    Settle();
    EXPECT_TRUE(SameRotation(camera->GetRelativeRotation(), Quaternion({0, 0, 1}, -1)));
    EXPECT_EQ(camera->GetDolly().y, 50);
}

TEST_F(Cameras, TimedMovesQueueAndReportTheirArrivalOnce) {
    int arrivals = 0;
    camera->SetOnArrival({this, [&](DebugCamera*) { ++arrivals; }});
    camera->Scroll(4, 0, 2);
    camera->Scroll(8, 0, 0);
    camera->AnimateTo({0, 0, 5}, Vector3f(-1, 0, 0), 2);
    EXPECT_NEAR(camera->GetMovementTime(), GetTime() + 4, 1e-3);
    EXPECT_FALSE(camera->OnWheel({}, 1));

    Step(1000);
    EXPECT_TRUE(Near(camera->GetRelativePosition(), {2 - 0.75f * 2 * 2 / 8, 0, 0}, 0.01f));
    Step(3100);
    Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(Near(camera->GetAbsolutePosition(), {10, 0, 5}));
    EXPECT_EQ(camera->GetMovementTime(), 0);
}

TEST_F(Cameras, TheFramesCameraMayBeDeletedOnArrival) {
    camera->SetOnArrival({this, [&](DebugCamera* arrived) { scene.RemoveChild(arrived); }});
    camera->Scroll(1, 1, 0);
    EXPECT_TRUE(Step());
    EXPECT_FALSE(eye);
}

TEST_F(Cameras, AnAnimatedCameraStaysAtItsLastKey) {
    auto* animated = ObjectCast<AnimatedCamera>(scene.GetOrCreateChild("Animated Camera", "Crane"));
    animated->AnimateTo({2, 0, 0}, {}, 30, 2);
    Step(1000);
    EXPECT_NEAR(animated->GetAbsoluteRange().z, 60, 0.1);
    Step(5000);
    EXPECT_EQ(animated->GetAbsolutePosition(), Vector3f(2, 0, 0));
}

}  // namespace
