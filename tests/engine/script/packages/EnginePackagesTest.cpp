#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/DebugCamera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Text.h"
#include "engine/script/CLuaScript.h"
#include "engine/script/packages/EnginePackages.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIWidgets.h"
#include "platform/FileSystem.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ScriptChecks.h"

namespace X7 {
namespace {

using test::AbuseBindings;
using test::ExpectRaises;
using test::ExpectRuns;
using test::ExpectTrue;

class EnginePackagesTest : public testing::Test {
protected:
    EnginePackagesTest() { OpenEnginePackages(lua); }

    CLuaScript script;
    CLuaState& lua = script.GetState();
};

TEST_F(EnginePackagesTest, Math) {
    ExpectTrue(lua, {"(Vector3f(1, 2, 3) + Vector3f(1, 0, 0)) * 2 == Vector3f(4, 4, 6)",
                     "Vector3f(1):Cross(Vector3f(0, 1)).z == 1", "Vector2f(3, 4):Magnitude() == 5",
                     "(Vector2i(5, 6) - Vector2i(7, 1)).x == -2", "Color4ub(1, 2, 3):GetRGB() == 0x030201",
                     "Quaternion(Vector3f(0, 0, 1), math.pi / 2):GetRight() == Vector3f(0, 1, 0)",
                     "Quaternion:FromDirection(Vector3f(1)):GetForward() == Vector3f(1)", "Color4f().a == 1"});
    AbuseBindings(lua, "Vector2i(), Vector2f(), Vector3f(), Quaternion(), Color3f(), Color4f(), Color4ub()");
}

TEST_F(EnginePackagesTest, Audio) {
    platform::CopyFile(test::SourcePath("tests/engine/audio/tone.ogg"), "tone.ogg");
    Audio audio;
    lua.SetGlobal("audio", CLuaValue::Object(&audio, "IAudio"));
    ExpectRuns(lua, R"(
        sound = audio:GetSound("tone")
        held = sound:Play(LAYER_BACKGROUND, 0, true, false)
        audio:SetLayerVolume(LAYER_BACKGROUND, 0.25, 1)
        assert(held:IsPlaying() and sound:GetDuration() == 0.5 and audio:GetSound("none") == nil))");
    EXPECT_EQ(audio.GetLayerVolume(2), 0.25f);

    AbuseBindings(lua, "audio, sound, held", "ReleaseAll = true, DestroySelf = true");
    audio.Update();
    ExpectRuns(lua, "audio:ReleaseAll(); held:DestroySelf()");
    ExpectRaises(lua, "sound:Play()", "invalid 'self'");
    ExpectRaises(lua, "held:Play()", "invalid 'self'");
}

TEST_F(EnginePackagesTest, Objects) {
    Object root;
    DebugCamera* camera = root.AddChild(std::make_unique<DebugCamera>());
    camera->SetName("GameCamera");
    lua.SetGlobal("root", CLuaValue::Object(&root, "Object"));
    ExpectRuns(lua, R"(
        camera = tolua.cast(root:FindChild("GameCamera"), "DebugCamera")
        camera:SetRelativePosition(Vector3f(1, 2, 3))
        camera:AnimateTo(Vector3f(), Vector3f(0, 1, 0), 2))");
    EXPECT_EQ(camera->GetRelativePosition(), Vector3f(1, 2, 3));
    ExpectTrue(lua, {"camera:GetParent() == root", "camera:GetMovementTime() > 0", "camera:IsOfClass('Camera')",
                     "camera:IsOfClass(DebugCamera:ClassID())", "not root:IsOfClass('Camera')",
                     "tolua.cast(root, 'DebugCamera') == nil", "not root:SetParent(camera)"});

    AbuseBindings(lua, "root, camera, Vector3f(1e300, -1e300, 0), Quaternion(0, 0, 0, 0)");
    root.UpdateTree({}, {}, 1, true);
    root.Unlink();
    ExpectRaises(lua, "camera:Stop()", "invalid 'self' in function 'Stop'");
}

TEST_F(EnginePackagesTest, LightsAndText) {
    DirectionalLight sun;
    PointLight lamp;
    Text label;
    lua.SetGlobal("sun", CLuaValue::Object(&sun, "DirectionalLight"));
    lua.SetGlobal("lamp", CLuaValue::Object(&lamp, "PointLight"));
    lua.SetGlobal("label", CLuaValue::Object(&label, "Text"));
    ExpectRuns(lua, R"(
        sun:SetDiffuse(Color3f(1, 0.5, 0)); sun:SetBrightness(2)
        lamp:SetRange(4)
        label:SetText("12"); label:SetColor(1, 0.5, 0.25, 1); label:SetFont("Global 15"))");
    EXPECT_EQ(sun.GetParams().GetDiffuse(), Color4f(2, 1, 0));
    EXPECT_EQ(lamp.GetRange(), 4);
    ExpectTrue(lua, {"label:GetText() == '12'", "select(3, label:GetColor()) == 0.25", "label:GetFont() == nil"});
    AbuseBindings(lua, "sun, lamp, label, Color3f(1e300), Color4f()");
}

class DrawingPackagesTest : public EnginePackagesTest {
protected:
    DrawingPackagesTest() {
        ui.OnResize(screen.window.GetSize());
        lua.SetGlobal("window", CLuaValue::Object(&screen.window, "IWindow"));
        lua.SetGlobal("graphics", CLuaValue::Object(&screen.graphics, "IGraphics"));
        lua.SetGlobal("root", CLuaValue::Object(&ui, "UI"));
    }

    test::Screen screen;
    UI ui{&screen.graphics, nullptr};
};

TEST_F(DrawingPackagesTest, Graphics) {
    test::SavePng(screen.Frame([] {}), "frame.png");
    ExpectRuns(lua, "font = graphics:GetFont('Global 15'); texture = graphics:GetTexture('frame')");
    ExpectTrue(lua, {"window:GetSize() == Vector2i(320, 240)", "window:GetStyle() == WINDOW_WINDOWED",
                     "texture:GetSize().y == 240", "font:GetWidth('ii') == 2 * font:GetWidth('[FF0000]i')",
                     "BLENDING_ADD == 2"});

    // Each change of style makes a new window, which takes too long to do a thousand times.
    AbuseBindings(lua, "window, graphics, font, texture, Vector2i(-5, 0)", "SetStyle = true");
    screen.Frame([] {});
    screen.graphics.ReleaseAll();
    ExpectRaises(lua, "font:GetSize()", "invalid 'self'");
    ExpectRaises(lua, "texture:GetSize()", "invalid 'self'");
}

TEST_F(DrawingPackagesTest, AScriptChangesAWidgetAndIsCalledBack) {
    UIArea* frame = ui.GetOrCreateArea("Frame", "Frame");
    frame->GetRegion().SetRect(0, 0, 320, 240);
    auto* button = UICast<UIButton>(frame->GetOrCreateChild("Button", "Ok Button"));
    button->GetEvents().m_onKey = {&script, [this](UIArea* area, Vector2i, uint16_t, bool down) {
                                       return script.Call("OnKey", area, down).IsTrue();
                                   }};
    platform::WriteFile("dialog.es", R"(button = tolua.cast(root:FindArea("ok button"), "UIButton")
        button:SetText("Go")
        region = button:GetRegion()
        region:SetRect(10, 20, 100, 30)
        function OnKey(widget, down)
            assert(tolua.cast(widget, "UIArea") == button)
            if down then button:SetText("Pressed") return true end
            button:GetParent():Destroy()
            button:SetText("Gone")
        end)");
    ASSERT_EQ(script.Execute("dialog.es"), 0);
    ui.Update();
    EXPECT_EQ(button->GetText(), "Go");

    const test::LogCapture log;
    ui.OnKey({50, 30}, Key::MouseLeft, true);
    EXPECT_EQ(button->GetText(), "Pressed");
    ui.OnKey({50, 30}, Key::MouseLeft, false);
    EXPECT_TRUE(log.Contains("dialog.es:9: invalid 'self' in function 'SetText'")) << log.Text();
    ExpectRaises(lua, "region:GetWidth()", "invalid 'self'");
}

TEST_F(DrawingPackagesTest, EveryWidgetSurvivesAbuse) {
    ExpectRuns(lua, R"(
        widgets = {}
        for _, kind in ipairs{"Area", "Frame", "Window", "Label", "Button", "Checkbox", "Input", "List", "Text Area",
                              "Slider", "Picture", "SubPicture", "Movie Clip"} do
            widgets[#widgets + 1] = assert(tolua.cast(root:GetOrCreateArea(kind, kind), "UI" .. kind:gsub(" ", "")))
        end
        local list = tolua.cast(root:FindArea("List"), "UIList")
        list:AddEntry("a") list:AddEntry("b") list:SetText("b")
        assert(list:GetCurrentEntry() == 2 and list:GetChild(0) == nil and list:GetChild(1) == nil))");
    for (int number = 1; number <= 13; ++number) {
        lua.SetGlobal("number", number);
        AbuseBindings(lua, "widgets[number]", "Destroy = true");
    }
    AbuseBindings(lua, "root, widgets[3]:GetRegion(), root:GetDefaultFont(), Color3f(1e300, -1, 0)");

    ExpectRuns(lua, R"(
        for _, widget in ipairs(widgets) do
            widget:Show()
            widget:GetRegion():SetRect(-1e300, 5, 1e300, -1e9)
        end)");
    ui.Update();
    screen.Frame([&] { ui.Render(); });
}

}  // namespace
}  // namespace X7
