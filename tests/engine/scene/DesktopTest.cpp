// The kernel with a real window and device.
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/engine/scene/Kernel.h"
#include "tests/support/Sandbox.h"

using namespace X7;

namespace {

class KernelOnDesktop : public testing::Test, public GUtWeakTarget {
protected:
    void SetUp() override {
        test::RequireDisplay();
        ASSERT_TRUE(core.Load(test::Tree(R"(Root {
            Window { Title = "Lobby"
                     Size = 400 300 }
            Graphics { Background Color = 0 0 1 1 }
        })")));
    }

    GLGraphics graphics;
    GLWindow window;
    Core core{&window, &graphics, nullptr, nullptr};
};

struct RedCard : test::Probe {
    int Draw(IGraphics& graphics, const ITechnique& technique, bool) override {
        static constexpr Vector3f kCorners[] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
        if (technique.GetName() != "Opaque") return 0;
        graphics.SetWorldMatrix(Matrix43::FromTransform(GetAbsolutePosition(), GetAbsoluteRotation()));
        graphics.SetLighting(false);
        graphics.SetColor({1, 0, 0});
        graphics.SetVertexAttribute(Attribute::Position, kCorners, DataType::Float, 3, sizeof(Vector3f));
        return graphics.DrawArrays(PrimitiveType::Quads, 4);
    }
};

TEST_F(KernelOnDesktop, TheConfigurationOpensAWindowThatShowsTheScene) {
    platform::Process({.program = platform::FindProgram("xdotool"),
                       .arguments = {"search", "--name", "^Lobby$", "getwindowgeometry"},
                       .outputFile = "geometry"})
        .Wait();
    EXPECT_NE(platform::ReadFile("geometry").value_or("").find("400x300"), std::string::npos);

    core.GetScene()->AddChild(std::make_unique<RedCard>())->SetRelativePosition({0, 2, 0});
    ASSERT_TRUE(core.Frame(nullptr));
    core.GetScene()->Tick();
    core.BeginFrame();
    // A right angle from bottom to top: one unit at a distance of 2 is a quarter of the height.
    core.SetCamera({}, {}, {0.3f, 100, 180});
    core.ClearTarget();
    core.RenderPasses();
    const Image frame = graphics.ReadPixels();
    core.EndFrame();
    EXPECT_EQ(test::CountPixels(frame, {200, 75}, {275, 150}, {255, 0, 0}), 75 * 75);
    EXPECT_EQ(test::CountPixels(frame, {0, 0, 255}), 400 * 300 - 75 * 75);
}

TEST_F(KernelOnDesktop, RealInputReachesTheSlotsAndTheKernelsOwnKeys) {
    float wheel = 0;
    core.m_onWheel = {this, [&](Vector2i, float steps) { return (wheel += steps) != 0; }};
    const auto send = [&](std::vector<std::string> input, const std::function<bool()>& effect) {
        return test::Xdotool(std::move(input)) && test::PumpUntil(window, effect);
    };
    EXPECT_TRUE(send({"mousemove", "120", "60", "click", "4"}, [&] { return wheel == 1; }));
    EXPECT_EQ(core.GetMousePosition(), Vector2i(120, 60) - window.GetPosition());
    EXPECT_TRUE(send({"mousedown", "3"}, [&] { return core.IsKeyDown(Key::MouseRight); }));
    EXPECT_TRUE(send({"mouseup", "3", "key", "F5"}, [&] { return window.GetStyle() == WindowStyle::FullScreen; }));

    core.OnKey({}, Key::F6, false);
    EXPECT_TRUE(core.Frame(nullptr));
    EXPECT_EQ(graphics.GetViewport(), Vector2i(900, 600));
    core.Quit();
    EXPECT_FALSE(core.Frame(nullptr));
}

}  // namespace
