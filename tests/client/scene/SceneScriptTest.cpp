// Scenes, game objects and effects as a script uses them, on a kernel without a client around it.
#include <filesystem>
#include <fstream>

#include "client/scene/CtScene.h"
#include "client/scene/CtSfxSystem.h"
#include "client/scene/GameObject.h"
#include "client/script/CtScript.h"
#include "engine/scene/Core.h"
#include "engine/scene/DebugCamera.h"
#include "engine/scene/Model.h"
#include "engine/scene/Scene.h"
#include "platform/Clock.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptChecks.h"

using namespace X7;
using testing::HasSubstr;

namespace {

void WriteTree(const char* name, std::string body) {
    std::ranges::replace(body, ';', '\n');
    std::ofstream(std::string(name) + ".cs") << "//X7A\nRoot {\n" << body << "\n}\n";
}

class SceneScript : public testing::Test {
protected:
    SceneScript() {
        // The camera looks straight down from a height of 10, and shows 90 degrees.
        WriteTree("room", R"(Scene {; Object = "GameScene" {; Object = "13" {; }; Directional Light = "DLight" {; }
                             Debug Camera = "GameCamera" {; Position = 0.0 0.0 10.0; RotEuler = -1.5707963 0.0 0.0
                             Range = 1.0 50.0 180.0; }; }; })");
        WriteTree("tile", R"(Graphics {; Material = "Tile" {; Technique = "Opaque" {; Shader = "Lit"; }; }; }
                             Template {; Limb = "Tile" {; Mesh = "Tile"; Material = "Tile"; }; })");
        WriteTree("bank", R"(Effect = "puff" {; Texture = "dot"; Lifetime = 200; Frequency = 50; ActiveTime = 300; }
                             Effect = 5 {; ActiveTime = 300; })");
        test::SavePng(Image(2, 2, {255, 255, 255}), "dot.png");
        m_script.GetState().SetGlobal("room", CLuaValue::Object(&m_scene, "CtScene"));
        m_script.GetState().SetGlobal("effects", CLuaValue::Object(&m_effects, "CtSfxSystem"));
        Run("assert(room:Load('room') and effects:LoadBank('bank', true))");
        Play(0.1f);
    }

    // The listeners that the statements define are in force afterwards.
    void Run(const std::string& statements) {
        test::ExpectRuns(m_script.GetState(), statements);
        m_scene.SetScript(&m_script);
        m_effects.SetScript(&m_script);
    }
    void Play(float seconds) {
        constexpr float kStep = 0.05f;
        for (float played = kStep / 2; played < seconds; played += kStep) {
            m_clock.Advance(std::chrono::duration<double>(kStep));
            m_core.Frame(m_scene.GetCamera());
        }
    }

    platform::ManualClock m_clock;
    test::LogCapture m_log;
    test::Screen m_screen{{200, 100}};
    Core m_core{&m_screen.window, &m_screen.graphics, nullptr, nullptr};
    CtScript m_script;
    CtScene m_scene;
    CtSfxSystem m_effects;
};

TEST_F(SceneScript, LoadsOnceAndReportsAFileWithoutAScene) {
    Run(R"(assert(room:GetSceneFile() == 'room' and room:GetCamera():GetName() == 'roomc')
           assert(room:GetDirectionalLight():GetBrightness() == 1 and room:GetPointLight() == nil))");
    std::filesystem::remove("room.cs");
    Run("assert(room:Load('ROOM') and not room:Load('tile') and not room:IsLoaded() and not room:AddObject(1, 1))");
    EXPECT_THAT(m_log.Text(), HasSubstr("Load scene<tile> Error"));
}

TEST_F(SceneScript, FindsThePointUnderAPixelAtAHeight) {
    // The window is twice as wide as high, so its top right corner is 20 across and 10 ahead at the floor.
    EXPECT_LT(m_scene.ConvertTo3D({200, 0}, 0).GetDistanceTo({20, 10, 0}), 0.01f);
    EXPECT_LT(m_scene.ConvertTo3D({50, 50}, 6).GetDistanceTo({-4, 0, 6}), 0.01f);

    m_scene.GetCamera()->SetRelativeRotation({});
    Play(0.05f);
    EXPECT_LT(m_scene.ConvertTo3D({100, 50}, 0).GetDistanceTo({0, 1, 10}), 0.01f);
}

TEST_F(SceneScript, EachObjectHasItsOwnLookAndTakesItAlong) {
    Run(R"(first, second = room:AddObject(7, OBJECT_GAME), room:AddObject(8, OBJECT_CHAR)
           assert(room:AddObject(7, OBJECT_CHAR) == first and first:GetType() == OBJECT_GAME)
           assert(room:AddObject(13, OBJECT_GAME) == nil and room:FindNativeObject('13'))
           assert(first:GetGUID() == -1 and first:GetOffset() == 1 and not first:SetTexture('dot'))
           local r, g, b, a = first:GetColor(1, 1, 1, 1)
           assert(r == 0 and g == 0 and b == 0 and a == 1, 'no material: black, and alpha as given')
           r, g, b, a = first:GetColor()
           assert(r == 0 and g == 0 and b == 0 and a == 0, 'no material and no arguments')
           first:SetRes('tile') second:SetRes('tile') first:SetRes('missing')
           first:SetColor(0.5, 0, 0, 1)
           assert(first:SetTexture('dot') and not first:SetTexture('missing'))
           assert(first:GetColor(0, 0, 0, 0) == 0.5 and second:GetColor(0, 0, 0, 0) == 1)
           assert(first:GetText('name', false) == nil and not first:SetText('7', 'x'))
           assert(first:GetText('name') and first:SetText('name', 'Bob') and first:GetText('name'):GetText() == 'Bob'))");
    EXPECT_THAT(m_log.Text(), HasSubstr("Create Textrue missing error"));

    const CtSceneObject& look = m_scene.FindObject(7)->GetSceneObject();
    // A model that exists is copied as it is, even the object's own.
    Run("first:SetRes('" + look.GetModel()->GetName().Str() + "') assert(first:GetColor() == 0.5)");
    const GUtWeak<Model> model = look.GetModel();
    const GUtWeak<IMaterial> material = look.GetMaterial();
    Run("room:RemoveObject(7) assert(room:FindNativeObject('7') == nil)");
    EXPECT_FALSE(model);
    EXPECT_FALSE(material);
    test::ExpectRaises(m_script.GetState(), "first:SetScale(2)", "invalid 'self'");
    Play(0.05f);

    Run(R"(room:Release()
           second:SetRes('tile') second:SetPosition(1, 2, 3)
           assert(second:MoveTo(1, 1, 1, 1) == 0 and not second:IsVisable() and not room:GetCamera())
           assert(room:Load('room') and room:AddObject(8, OBJECT_GAME):IsVisable()))");
}

TEST_F(SceneScript, ListenersMayChangeTheScene) {
    Run(R"(heard, scene = '', {}
           function scene.ObjectListener(object, track)
               object = tolua.cast(object, 'GameObject')
               heard = heard .. object:GetID() .. ':' .. track .. ' at ' .. object:GetPosition(0, 0, 0) .. ', '
               room:RemoveObject(object:GetID())
               room:AddObject(2, OBJECT_GAME)
           end
           function scene.CameraListener(camera) heard = heard .. tolua.cast(camera, 'DebugCamera'):GetName() end
           piece = room:AddObject(1, OBJECT_GAME)
           piece:MoveTo(0, 0, 0, 0) piece:MoveTo(4, 0, 0, 1) piece:ScaleTo(2, 1)
           room:ActionListener(piece)
           room:ActionListener(nil)
           room:GetCamera():AnimateTo(Vector3f(0, 0, 9), Vector3f(0, 1, 0), 1.5))");
    Play(0.5f);
    Run("assert(math.abs(piece:GetPosition(0, 0, 0) - 2) < 0.01 and piece:IsAnimated())");
    Play(1.5f);
    Run("assert(heard == '1:0 at 4, roomc', heard) assert(room:FindObject(2) and not room:FindObject(1))");
}

TEST_F(SceneScript, EffectsEndAndAreReused) {
    Run(R"(sfx, born = {}, 0
           function sfx.InitParticle(effect, particle) born = born + 1 end
           function sfx.SfxListener(effect) ended = tolua.cast(effect, 'CtSfx') end
           assert(effects:FindSfx('puff', false) == nil and effects:PlaySfx('5', Vector3f()):GetActivetime() == 0)
           piece = room:AddObject(1, OBJECT_GAME)
           piece:SetPosition(3, 0, 0)
           first, second = effects:PlaySfx('puff', piece), effects:PlaySfx('puff', Vector3f(1, 0, 0), 5000)
           assert(first:GetName() == 'sfx_puff_0' and first:GetActivetime() == 300)
           assert(second:GetName() == 'sfx_puff_1' and second:GetActivetime() == 5000)
           effects:ActionListener(first))");
    Play(1);
    Run(R"(assert(born > 0 and ended == first and first:GetAbsolutePosition().x == 3)
           assert(effects:PlaySfx('puff', Vector3f(0, 2, 0)) == first)
           assert(first:GetParent() == second:GetParent())
           effects:Clear()
           assert(effects:PlaySfx('puff', piece, piece, 100) == first and first:GetTarget().x == 3)
           assert(effects:PlaySfx('puff', piece, nil, 100) == nil)

           room:RemoveObject(1)
           effects:PlaySfx('puff', Vector3f())
           assert(effects:PlaySfx('puff', room:AddObject(2, OBJECT_GAME)):GetName() == 'sfx_puff_0')
           assert(not effects:LoadBank('missing', true) and effects:FindSfx('puff', true):GetActivetime() == 0))");
}

TEST_F(SceneScript, AParticleHookMayRemoveItsOwnEffect) {
    Run(R"(sfx = {}
           function sfx.UpdateParticle(effect, particle)
               kept = tolua.cast(particle, 'CtSfx::Particle')
               kept.mPos.z = 1
               room:RemoveObject(1)
           end
           effects:PlaySfx('puff', room:AddObject(1, OBJECT_GAME)))");
    Play(0.3f);
    test::ExpectRaises(m_script.GetState(), "return kept.mRadius", "invalid 'self'");
}

TEST_F(SceneScript, BindingsSurviveAbuse) {
    debug_out.SetConsoleEcho(false);
    Run(R"(piece = room:AddObject(100, OBJECT_GAME) piece:SetRes('tile')
           effect, text, light = effects:PlaySfx('puff', piece), piece:GetText('name'), room:GetDirectionalLight())");
    test::AbuseBindings(m_script.GetState(), "piece, effect, text, light, effects, room", "Release = true");
    Play(0.2f);
}

}  // namespace
