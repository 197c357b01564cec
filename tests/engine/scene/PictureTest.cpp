// What the scene's objects put on a real screen.
#include <filesystem>

#include "engine/basic/Time.h"
#include "engine/render/ITexture.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Glow.h"
#include "engine/scene/Light.h"
#include "engine/scene/Model.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Text.h"
#include "tests/engine/render/support/Screen.h"
#include "tests/engine/scene/Fountain.h"
#include "tests/engine/scene/Kernel.h"
#include "tests/support/Sandbox.h"

using namespace X7;
using test::CountPixels;
using test::Fountain;
using test::Tree;

namespace {

constexpr Color4ub kBlack{0, 0, 0};
constexpr Color4ub kRed{255, 0, 0};
constexpr Color4ub kGreen{0, 255, 0};
constexpr Color4ub kWhite{255, 255, 255};

int CountDifferences(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) count += !test::IsNear(a.At(x, y), b.At(x, y), 8);
    }
    return count;
}

struct SwitchableGraphics : GLGraphics {
    bool AreVertexBuffersSupported() const override { return hasBuffers; }

    bool hasBuffers = true;
};

class Picture : public testing::Test, public GUtWeakTarget {
protected:
    void SetUp() override {
        test::RequireDisplay();
        test::InstallShaders();
        std::filesystem::copy(test::SourcePath("data/client/model"), "model");
        scene.RegisterFactory<Fountain>();
        ASSERT_TRUE(core.Load(Tree("Root { Window { Title = Scene\n Size = 640 480 } }")));
        SaveTexture("white", kWhite, kWhite);
        Shoot();
    }

    static void SaveTexture(const std::string& name, Color4ub top, Color4ub bottom) {
        Image image(16, 16);
        std::fill(image.GetRow(0), image.GetRow(8), top);
        std::fill(image.GetRow(8), image.GetRow(16), bottom);
        test::SavePng(image, name + ".png");
    }

    // Without an "Eye" it looks along +Y from the origin, and at a distance of 10 one unit is 24 pixels.
    Image Shoot(int milliseconds = 0) {
        clock.Advance(std::chrono::milliseconds(milliseconds));
        core.Tick();
        // The kernel skips its updates while no time passes, and what was just loaded needs one.
        if (milliseconds == 0) scene.Tick();
        core.BeginFrame();
        if (const Camera* const eye = scene.FindObject<Camera>("Eye")) {
            core.SetCamera(*eye);
        } else {
            core.SetCamera({}, {}, {0.3f, 100, 180});
        }
        core.ClearTarget();
        core.RenderPasses();
        Image frame = graphics.ReadPixels();
        core.EndFrame();
        return frame;
    }

    void LoadScene(const std::string& objects) { ASSERT_TRUE(core.Load(Tree("Root { Scene {\n" + objects + "\n} }"))); }

    // A banner whose limbs use that shader, a quarter through its sway.
    Image ShootBanner(const char* shader, int instances = 1, bool play = true) {
        core.Clear();
        LoadScene(R"(Directional Light = Sun { Ambient = 0.5 0.5 0.5 })");
        for (int i = 0; i < instances; ++i)
            LoadScene("Model Instance = B" + std::to_string(i) + " { Position = 0 " + (i ? "-2" : "2") +
                      " -1\n Model = \"model/banner\" }");
        Model& model = *core.GetModel("model/banner");
        for (const auto& limb : model.GetLimbs()) {
            RenderMethod method = limb->GetMaterial()->GetMethods().at(0);
            method.shader = graphics.GetShader(shader);
            limb->GetMaterial()->SetMethod(method);
        }
        if (play) {
            EXPECT_EQ(model.PlayByName("Sway"), Model::kStarted);
        }
        Shoot(250);
        // Into the second round.
        return Shoot(2250);
    }

    platform::ManualClock clock;
    SwitchableGraphics graphics;
    GLWindow window;
    Core core{&window, &graphics, nullptr, nullptr};
    Scene& scene = *core.GetScene();
};

TEST_F(Picture, EveryKindOfObjectIsSeenAndSurvivesSaving) {
    ASSERT_TRUE(core.LoadFile(test::SourcePath("tests/engine/scene/showcase.cs")));
    SplineV& track = scene.FindObject<Animatable>("Mover")->GetPositionTrack();
    track.AddPoint(GetTime(), {-2, -2, 0.02f});
    track.AddPoint(GetTime() + 1, {0, -2, 0.02f});
    const auto pixelAt = [&](const Image& frame, const Vector3f& point) {
        const Vector2f screen = graphics.GetViewProjectionMatrix().Project(point);
        return frame.At(RoundToInt(screen.x * 640), RoundToInt((1 - screen.y) * 480));
    };
    const auto isCardRed = [](Color4ub color) { return color.r > 3 * color.g; };
    Image frame = Shoot();
    EXPECT_TRUE(isCardRed(pixelAt(frame, {-2, -2, 0.03f})));
    for (int i = 0; i < 11; ++i) frame = Shoot(100);
    test::SaveScreenshot(frame, "scene_showcase");
    EXPECT_FALSE(isCardRed(pixelAt(frame, {-2, -2, 0.03f})));
    EXPECT_TRUE(isCardRed(pixelAt(frame, {0, -2, 0.03f})));
    EXPECT_GT(CountPixels(frame, {80, 220, 255}), 200);
    EXPECT_GT(CountPixels(frame, {255, 255, 102}), 500);

    for (const char* name : {"Sun", "Halo", "Lamp", "Table", "Crate", "Banner", "Card", "Sparks", "Title"}) {
        scene.FindChild(name)->SetActive(false);
        const Image without = Shoot();
        EXPECT_GT(CountDifferences(frame, without), 500) << name;
        frame = without;
        // The others need its light.
        if (std::string_view(name) != "Sun") continue;
        scene.FindChild(name)->SetActive(true);
        frame = Shoot();
    }

    TreeNode first("Root");
    core.Save(first);
    for (const char* file : {"saved.cs", "saved.bcs"}) {
        ASSERT_TRUE(first.SaveFile(file));
        core.Clear();
        ASSERT_TRUE(core.LoadFile(file));
        TreeNode second("Root");
        core.Save(second);
        String expected;
        String actual;
        first.WriteText(expected);
        second.WriteText(actual);
        EXPECT_EQ(actual.Str(), expected.Str());
    }
    EXPECT_TRUE(isCardRed(pixelAt(Shoot(), {0, -2, 0.03f})));
    EXPECT_EQ(scene.GetPointLight("Lamp")->GetParams().GetDiffuse(), Color4f(4, 1.6f, 0.4f, 3));
    EXPECT_EQ(scene.FindObject<Text>("Title")->GetText(), "Round 12");
}

TEST_F(Picture, AClipDeformsAlikeOnTheCardAndOnTheProcessor) {
    const Image onCard = ShootBanner("Skinned+Lit");
    test::SaveScreenshot(onCard, "scene_banner");
    // The pole's top has turned by 0.4 about its middle, which is the screen's; a unit is 120 pixels.
    EXPECT_FALSE(test::IsNear(onCard.At(320 + 42, 240 - 99), kBlack));
    EXPECT_TRUE(test::IsNear(onCard.At(320, 240 - 110), kBlack));
    EXPECT_FALSE(test::IsNear(onCard.At(320, 240 + 100), kBlack)) << "the opaque pole";
    EXPECT_FALSE(test::IsNear(onCard.At(320 + 50, 240 + 40), kBlack)) << "the transparent cloth";

    EXPECT_LT(CountDifferences(onCard, ShootBanner("Lit")), 20);
    EXPECT_LT(CountDifferences(onCard, ShootBanner("Lit", 2)), 20) << "from a buffer";
    EXPECT_GT(CountDifferences(onCard, ShootBanner("Skinned+Lit", 1, false)), 2000);
    graphics.hasBuffers = false;
    EXPECT_LT(CountDifferences(onCard, ShootBanner("Skinned+Lit")), 20) << "weights from memory";
    EXPECT_LT(CountDifferences(onCard, ShootBanner("Lit", 2)), 20);
}

TEST_F(Picture, ModelsThatShareAMeshKeepTheirOwnPoses) {
    for (const char* shader : {"Lit", "Skinned+Lit"}) {
        const Image swaying = ShootBanner(shader);
        ASSERT_TRUE(core.Load(Tree(R"(Root {
            Model = Still { Source = "model/banner" }
            Model = Rigid { Source = "model/banner"
                            Skeleton = "" }
            Scene { Model Instance = Still { Position = -1.5 2 -1
                                             Model = Still }
                    Model Instance = Rigid { Position = 1.5 2 -1
                                             Model = Rigid } } })")));
        Shoot();
        const Image frame = Shoot();
        EXPECT_EQ(CountPixels(frame, {300, 0}, {460, 480}, kBlack), CountPixels(swaying, {300, 0}, {460, 480}, kBlack));
        for (const int x : {320 - 180, 320 + 180}) EXPECT_FALSE(test::IsNear(frame.At(x, 240 - 110), kBlack)) << shader;
    }
}

TEST_F(Picture, ASkeletonTooLargeForTheShaderIsSkinnedOnTheProcessor) {
    const Image expected = ShootBanner("Skinned+Lit");
    Model& model = *core.GetModel("model/banner");
    Skeleton* const skeleton = model.GetSkeleton();
    skeleton->GetBone(100, true);
    model.SetSkeleton(nullptr);
    model.SetSkeleton(skeleton);
    model.PlayByName("Sway");
    EXPECT_LT(CountDifferences(expected, Shoot(500)), 20);

    const int plain = graphics.GetFrameStats().primitives;
    scene.FindObject<ModelInstance>("B0")->SetDebug(true);
    EXPECT_GT(CountPixels(Shoot(), kRed), 50);
    // In each of two passes: three axes and a line for every bone, and the box.
    EXPECT_EQ(graphics.GetFrameStats().primitives - plain, 2 * (101 * 4 + 12));
}

TEST_F(Picture, ParticlesAreUprightUnlessFlippedOrTurned) {
    SaveTexture("split", kRed, kGreen);
    LoadScene("Fountain = F { Position = 0 11 0\n Texture = split\n ActiveTime = -1 }");
    Fountain& fountain = *scene.FindObject<Fountain>("F");
    fountain.direction = {};
    fountain.color = kWhite;
    fountain.radius = 2;
    fountain.onInit = {this, [](Emitter::Particle& particle) {
                           particle.mSpawnPos.x = 5.0f * static_cast<float>(particle.mParam - 1);
                           if (particle.mParam == 1) particle.mRotation = kPi / 2;
                       }};
    const Image frame = Shoot(300);
    // Half a radius nearer than their centres, so 48 pixels to each side.
    EXPECT_EQ(640 * 480 - CountPixels(frame, kBlack), 3 * 96 * 96);
    EXPECT_EQ(frame.At(200, 210), kRed);
    EXPECT_EQ(frame.At(290, 240), kRed);
    EXPECT_EQ(frame.At(350, 240), kGreen);
    EXPECT_EQ(frame.At(440, 210), kGreen);

    fountain.SetTexture(graphics.CreateTexture("empty"));
    EXPECT_EQ(CountPixels(Shoot(), kBlack), 640 * 480);
    fountain.SetTexture(graphics.GetTexture("white"));
    fountain.onStates = {this, [&] { fountain.Unlink(); }};
    EXPECT_EQ(CountPixels(Shoot(), kBlack), 640 * 480);
}

TEST_F(Picture, TheGlareFadesWithTheCentresVisibility) {
    // Twice, since clearing deletes the techniques.
    for (int round = 0; round < 2; ++round) {
        core.Clear();
        LoadScene(R"(Point Light = Lamp { Position = 0 10 0
                                          Diffuse = 0 0.25 0
                                          Glow = Halo { Background = white
                                                        Foreground = white } })");
        EXPECT_EQ(CountPixels(Shoot(), kGreen), 48 * 48);
        EXPECT_EQ(CountPixels(Shoot(130), kGreen), 192 * 192);
    }
    LoadScene("Model Instance = Wall { Position = 0 5 0\n Scale = 0.2\n Model = \"model/crate\" }");
    Shoot();
    Shoot(100);
    EXPECT_NEAR(scene.FindObject<Glow>("Halo")->GetFade(), 0.2f, 0.001f);
    EXPECT_LT(CountPixels(Shoot(30), kGreen), 48 * 48);
}

TEST_F(Picture, ASunWithOnlyAGlareStandsAtTheFarPlane) {
    LoadScene(R"(Glow = Sun { Type = directional
                              Rotation = 0 0 -1 0
                              Color = 1 0 0 1
                              Magnification = 2
                              Foreground = white })");
    Shoot();
    EXPECT_EQ(CountPixels(Shoot(130), {320 - 50, 240 - 50}, {320 + 50, 240 + 50}, kRed), 96 * 96);
    scene.FindChild("Sun")->SetRelativeRotation({});
    EXPECT_EQ(CountPixels(Shoot(), kRed), 0);
}

TEST_F(Picture, TextIsCentredAndFollowsItsParent) {
    LoadScene(R"(Object = Piece { Position = 0 10 0
                                  Text = Label { RotEuler = 1.5708 0 0
                                                 Scale = 2
                                                 Font = "Global 48"
                                                 Text = "HH" } })");
    EXPECT_EQ(CountPixels(Shoot(), kBlack), 640 * 480) << "the default colour is clear";
    scene.FindObject<Text>("Label")->SetColor(1, 0, 0, 1);
    const Image frame = Shoot();
    const int ink = CountPixels(frame, kRed);
    EXPECT_GT(ink, 800);
    EXPECT_EQ(CountPixels(frame, {230, 192}, {430, 290}, kRed), ink);
    EXPECT_NEAR(CountPixels(frame, {0, 0}, {320, 480}, kRed), ink / 2, ink / 5);

    scene.FindChild("Piece")->SetRelativePosition({8, 10, 0});
    EXPECT_NEAR(CountPixels(Shoot(), {420, 0}, {640, 480}, kRed), ink, ink / 10);
}

}  // namespace
