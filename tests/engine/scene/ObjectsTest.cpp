// Lights, animatables and emitters, without a screen.
#include "engine/audio/Audio.h"
#include "engine/basic/Time.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Light.h"
#include "platform/FileSystem.h"
#include "tests/engine/basic/MathChecks.h"
#include "tests/engine/scene/Fountain.h"
#include "tests/engine/scene/Kernel.h"
#include "tests/support/Sandbox.h"

using namespace X7;
using test::Fountain;
using test::Near;
using test::Tree;

namespace {

using Lights = test::Kernel;

TEST_F(Lights, TheAlphasCarryBrightnessRangeAndPower) {
    core.Load(Tree(R"(Root { Scene { Object = Half { Scale = 0.5
        Point Light = Lamp { Position = 0 20 0
                             Ambient = 0.25 0 0
                             Brightness = 2
                             Power = 0.5 } } } })"));
    Step();
    const ILight& light = scene.GetPointLight("Lamp")->GetParams();
    EXPECT_EQ(light.GetAmbient(), Color4f(0.5f, 0, 0, 2));
    EXPECT_EQ(light.GetDiffuse(), Color4f(2, 2, 2, 5));
    EXPECT_EQ(light.GetSpecular(), Color4f(2, 2, 2, 1));
    EXPECT_EQ(*light.GetAttenuation(), Vector3f(5, 1, 0));
    EXPECT_EQ(light.GetPosition(), Vector3f(0, 10, 0));
    EXPECT_EQ(scene.GetDirectionalLight("Lamp"), nullptr);
    EXPECT_EQ(DirectionalLight().GetParams().GetAttenuation(), nullptr);
}

TEST_F(Lights, OnlyThoseThatCanContributeAreListed) {
    core.Load(Tree(R"(Root { Scene {
        Point Light = Behind { Position = 0 -5 0 }
        Point Light = FarBehind { Position = 0 -50 0 }
        Point Light = Black { Diffuse = 0 0 0 }
        Point Light = Short { Range = 0 }
        Directional Light = Off { Brightness = 0 }
        Probe = Unseen { Position = 0 -1 0
                         Point Light = Hidden
                         Directional Light = Sun } } })"));
    Step();
    std::string listed;
    for (const SceneLight& entry : scene.GetLights()) listed += entry.object->GetName().Str() + ' ';
    EXPECT_EQ(listed, "Behind Sun ");
}

using Animatables = test::Kernel;

TEST_F(Animatables, TracksRunApartAndReportTheirEndsOnce) {
    Animatable& piece = *scene.AddChild(std::make_unique<Animatable>());
    std::vector<int> ended;
    piece.m_onTrackFinished = {this, [&](Animatable&, Animatable::Track track) { ended.push_back(int(track)); }};
    piece.GetPositionTrack().AddPoint(GetTime(), {});
    piece.GetPositionTrack().AddPoint(GetTime() + 2, {8, 0, 0});
    piece.GetScaleTrack().AddPoint(GetTime() + 1, 3);
    piece.GetRotationTrack().AddPoint(GetTime() + 1, {});
    Step(500);
    EXPECT_TRUE(Near(piece.GetAbsolutePosition(), {2, 0, 0}));
    EXPECT_EQ(piece.GetAbsoluteScale(), 3) << "a single key jumps";
    piece.ClearTracks(false, true, false);
    for (int i = 0; i < 4; ++i) Step(600);
    EXPECT_EQ(ended, (std::vector{2, 0}));
    EXPECT_EQ(piece.GetAbsolutePosition(), Vector3f(8, 0, 0));

    piece.GetPositionTrack().AddPoint(0, {});
    piece.GetScaleTrack().AddPoint(0, 1);
    piece.m_onTrackFinished = {this, [](Animatable& self, Animatable::Track) { self.Unlink(); }};
    Step();
    EXPECT_TRUE(scene.GetChildren().IsEmpty());
}

class Emitters : public test::Kernel {
protected:
    Fountain& Add(Object& parent, const std::string& keys = "") {
        Fountain& added = *parent.AddChild(std::make_unique<Fountain>());
        added.LoadTree(Tree("Keys { Position = 0 10 0\n" + keys + " }"));
        added.SetTexture(graphics.CreateTexture("spark"));
        return added;
    }

    void Steps(int count, int milliseconds) {
        for (int i = 0; i < count; ++i) Step(milliseconds);
    }
};

TEST_F(Emitters, AnEndlessOneFillsItsPoolAndRestsWhileUnseen) {
    Step(5000);
    Fountain& fountain = Add(scene, "ActiveTime = -1");
    Steps(62, 16);
    EXPECT_EQ(fountain.GetLiveCount(), 9u);
    Step(16);
    EXPECT_EQ(fountain.GetLiveCount(), 10u);
    Steps(100, 16);
    EXPECT_EQ(fountain.GetParticles().GetCount(), 10u);

    defaultCamera.SetAbsolutePosition({0, 50, 0});
    Steps(11, 100);
    const int spawned = fountain.spawned;
    Steps(5, 100);
    EXPECT_EQ(fountain.spawned, spawned);
    defaultCamera.SetAbsolutePosition({});
    Steps(2, 100);
    EXPECT_EQ(fountain.spawned, spawned + 1);
}

TEST_F(Emitters, ALongFrameSpawnsParticlesThatAreOlderAlready) {
    Fountain& fountain = Add(scene, "ActiveTime = -1");
    Fountain& frozen = Add(scene, "ActiveTime = -1\n Func = 0");
    Fountain& flood = Add(scene, "ActiveTime = -1\n Frequency = 0\n MaxParticles = 2000000000");
    Step(250);
    ASSERT_EQ(fountain.GetLiveCount(), 2u);
    EXPECT_EQ(fountain.GetParticles()[0].mRemaining, 850u);
    EXPECT_EQ(fountain.GetParticles()[1].mRemaining, 950u);
    EXPECT_EQ(frozen.spawned, 0);
    EXPECT_EQ(flood.GetLiveCount(), Emitter::kParticleLimit);
}

TEST_F(Emitters, TheFinishIsReportedEveryTickUntilItDeactivates) {
    Fountain& fountain = Add(scene);
    Fountain& child = Add(fountain);
    int reports = 0;
    fountain.m_onFinished = {this, [&](Emitter&) { ++reports; }};
    fountain.SetActive(300);
    EXPECT_EQ(child.GetActivetime(), 300);
    Steps(120, 10);
    EXPECT_EQ(fountain.spawned, 2);
    EXPECT_EQ(reports, 0);
    // Last seen at 1190 ms, and so inactive at 2200.
    Steps(150, 10);
    EXPECT_EQ(reports, 100);
    EXPECT_FALSE(fountain.GetFlag(Object::kActive) || child.GetFlag(Object::kActive));

    fountain.m_onFinished = {this, [&](Emitter& self) { ++reports, self.SetActive(0); }};
    fountain.SetActive(0);
    EXPECT_EQ(reports, 101);
}

TEST_F(Emitters, AHookMayStopRestartOrDeleteIt) {
    const std::function<void(Fountain&)> deeds[] = {[](Fountain& self) { self.SetActive(0); },
                                                    [](Fountain& self) { self.SetActive(500); },
                                                    [](Fountain& self) { self.Unlink(); }};
    for (const auto& deed : deeds) {
        for (const auto hook : {&Fountain::onInit, &Fountain::onUpdate}) {
            const GUtWeak<Fountain> fountain = &Add(scene, "ActiveTime = -1");
            Step(450);
            (*fountain).*hook = {this, [&](Emitter::Particle&) { deed(*fountain); }};
            Step(450);
            EXPECT_TRUE(!fountain || (fountain->GetLiveCount() == 0 && fountain->GetParticles().IsEmpty()));
            scene.Clear();
        }
    }
}

TEST(EmitterSound, FollowsTheEmitterAndEndsWithIt) {
    platform::CopyFile(test::SourcePath("tests/engine/audio/tone.ogg"), "tone.ogg");
    platform::ManualClock clock;
    Audio audio;
    Core core(nullptr, nullptr, &audio, nullptr);
    Fountain& fountain = *core.GetScene()->AddChild(std::make_unique<Fountain>());
    fountain.LoadTree(Tree("Keys { Sound { Source = tone\n Repeat = true } }"));
    const GUtWeak<ISoundInstance> sound = fountain.GetSound();
    ASSERT_TRUE(sound);

    fountain.SetActive(0);
    for (int i = 0; i < 5; ++i) {
        clock.Advance(std::chrono::milliseconds(100));
        core.Tick();
    }
    EXPECT_FALSE(sound->IsPlaying());
    fountain.SetActive(100);
    EXPECT_TRUE(sound->IsPlaying());
    core.Clear();
    EXPECT_FALSE(sound);
}

}  // namespace
