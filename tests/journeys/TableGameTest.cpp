// Playing the sample game, and the debug inspector over it.
#include <fstream>

#include "client/scene/CtScene.h"
#include "client/scene/GameObject.h"
#include "engine/basic/IWindow.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
#include "engine/scene/Light.h"
#include "tests/journeys/support/Journey.h"

using namespace X7;

namespace {

// The squares are 2 wide, around the origin.
constexpr Vector3f kFirstRedPiece{-5, -5, 0.6f};
constexpr Vector3f kFirstBluePiece{-3, 5, 0.6f};
constexpr Vector3f kSquare44{1, 1, 0};
constexpr Vector3f kBesideTheInlay{0.62f, 0, -0.1f};

Vector2i PixelOf(const Vector3f& point) {
    const Vector2f place = gClient->GetGraphics()->GetViewProjectionMatrix().Project(point);
    const Vector2i size = gClient->GetWindow()->GetSize();
    return {int(place.x * size.x), int((1 - place.y) * size.y)};
}

Color4ub ColorAt(const Image& image, const Vector3f& point) {
    return image.At(PixelOf(point).x, PixelOf(point).y);
}

int CountBrighterPixels(const Image& image, const Image& reference, Vector2i centre) {
    constexpr int kReach = 80;
    int count = 0;
    for (int y = centre.y - kReach; y < centre.y + kReach; ++y) {
        for (int x = centre.x - kReach; x < centre.x + kReach; ++x)
            count += image.At(x, y).g > reference.At(x, y).g + 30;
    }
    return count;
}

class TableGameJourney : public test::Journey {
protected:
    void SitDown() {
        LogIn();
        EnterRegion();
        Wait(0.5f);
    }
    void ClickAt(const Vector3f& point) {
        Input().Click(PixelOf(point));
        Frame();
    }
};

TEST_F(TableGameJourney, AClickMovesAPiece) {
    SitDown();
    // Both come from one template, and differ in their textures alone.
    const Image before = Screenshot("table_game");
    const Color4ub red = ColorAt(before, kFirstRedPiece + kBesideTheInlay);
    const Color4ub blue = ColorAt(before, kFirstBluePiece + kBesideTheInlay);
    EXPECT_GT(red.r, red.b + 40);
    EXPECT_GT(blue.b, blue.r + 40);

    ClickAt(kFirstRedPiece);
    ClickAt(kSquare44);
    GameObject& piece = *gClient->GetScene()->FindObject(1);
    EXPECT_TRUE(piece.IsAnimated());
    Until([&] { return !piece.IsAnimated(); }, "the piece to land");
    EXPECT_EQ(piece.GetPosition(), kSquare44);

    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_NE(piece.GetNativeObject()->FindChild("sfx_landing_0"), nullptr);
    const Image sparkling = Screenshot("table_game_landing");
    Wait(2);
    EXPECT_GT(CountBrighterPixels(sparkling, Screenshot("table_game_moved"), PixelOf(kSquare44)), 200);

    // Of two pieces in one place the upper one is picked, and an offset counts as height.
    RunLua("board.pieces[2].object:SetPosition(1, 1, 0.1)");
    Frame();
    const Vector2i shared = PixelOf(kSquare44 + Vector3f(0.6f, 0, 0.55f));
    EXPECT_EQ(gClient->GetScene()->PickObject(shared.x, shared.y), gClient->GetScene()->FindObject(2));
    piece.SetOffset(5);
    EXPECT_EQ(gClient->GetScene()->PickObject(shared.x, shared.y), &piece);
}

TEST_F(TableGameJourney, ALoaderThreadFillsTheSceneOnEveryVisit) {
    std::ofstream("lamp.cs") << R"(//X7A
        Root {
            Sleep = 20
            Scene {
                Glow = "Lamp" {
                    Position = 1.0 1.0 2.0
                    Color = 0.0 0.0 1.0 1.0
                    Background = "../games/1/effect/spark"
                }
            }
        })";
    std::ofstream("extras.cs") << "//X7A\nRoot {\nExecute = \"lamp\"\n}";
    LogIn();
    EnterRegion();
    ASSERT_TRUE(gCore->LoadFile("extras"));
    gClient->SetNextStage(STAGE_LOBBY);
    UntilStage(STAGE_LOBBY);
    Wait(1);

    EnterRegion();
    ASSERT_TRUE(gCore->LoadFile("extras"));
    gCore->WaitForLoaders();
    Wait(0.5f);
    EXPECT_GT(ColorAt(Screenshot("table_game_glow"), {1, 1, 2}).b, 240);
}

TEST_F(TableGameJourney, TheScriptHearsWhatTheWidgetsLeave) {
    std::ofstream("../games/1/main.es", std::ios::app) << R"(
        keys = ""
        function control.KeyListener(x, y, key, down) if down then keys = keys .. key .. " " end end
        function control.MouseMoveListener(x, y, dx, dy) moved = dx .. " " .. dy end)";
    SitDown();
    Click("Table Players");
    Input().Click({500, 300});
    Input().MoveTo({490, 305});
    Press(Key::Up);
    Press(Key::F1);
    EXPECT_EQ(Lua("keys"), "240 200 59 ");
    EXPECT_EQ(Lua("moved"), "-10 5");
    EXPECT_EQ(FindWidget("Camera_Setting_Window"), nullptr);
}

TEST_F(TableGameJourney, TheInspectorReadsAndChangesTheScene) {
    std::ofstream("globals.es", std::ios::app) << "\noptions.debug = true";
    SitDown();
    const CtScene& scene = *gClient->GetScene();

    Press(Key::F3);
    EXPECT_EQ(TextOf("Object_ID"), "no object selected ");
    Click("Pick_Checkbox");
    ClickAt(kFirstBluePiece);
    EXPECT_EQ(TextOf("Object_ID"), "4");
    EXPECT_THAT(TextOf("Object_Postion_Label"), testing::StartsWith("2D:["));
    TypeInto("Object_Postion", "3 3 0");
    Click("PosGo");
    Until([&] { return scene.FindObject(4)->GetPosition() == Vector3f(3, 3, 0); }, "the piece to arrive");
    RunLua("gClient:GetScene():RemoveObject(4)");
    Click("PosGo");

    Press(Key::F1);
    EXPECT_EQ(TextOf("Camera_Range"), "5.000000  100.000000  70.000000");
    const Vector3f pivot = scene.GetCamera()->GetRelativePosition();
    TypeInto("Camera_Position", "1 2");
    Click("PositionGo");
    Wait(1.5f);
    EXPECT_EQ(scene.GetCamera()->GetRelativePosition(), pivot);
    TypeInto("Camera_Position", "-4 2 0");
    Click("PositionGo");
    Until([&] { return scene.GetCamera()->GetRelativePosition() == Vector3f(-4, 2, 0); }, "the camera to arrive");

    Press(Key::F2);
    EXPECT_EQ(TextOf("Light_Range"), "24.000000");
    TypeInto("Light_Brightness", "1.5");
    Click("BrightnessGo");
    EXPECT_EQ(scene.GetPointLight()->GetBrightness(), 1.5f);
    EXPECT_EQ(scene.GetDirectionalLight()->GetBrightness(), 1.5f);
    Wait(0.5f);
    Screenshot("inspector");

    const Vector2i size = gClient->GetWindow()->GetSize();
    Press(Key::F8);
    EXPECT_EQ(gClient->GetWindow()->GetStyle(), WindowStyle::FullScreen);
    Press(Key::F8);
    EXPECT_EQ(gClient->GetWindow()->GetStyle(), WindowStyle::Windowed);
    Until([&] { return gClient->GetWindow()->GetSize() == size; }, "the window's size");

    // The lobby has neither camera nor lights.
    gClient->SetNextStage(STAGE_LOBBY);
    UntilStage(STAGE_LOBBY);
    Press(Key::F9);
    EXPECT_EQ(TextOf("Camera_Position"), "no camera found");
    EXPECT_EQ(TextOf("Light_Ambient"), "no light found");
    Click("PositionGo");
}

}  // namespace
