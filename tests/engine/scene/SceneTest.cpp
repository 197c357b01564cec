#include "engine/render/ILight.h"
#include "engine/scene/DebugCamera.h"
#include "tests/engine/basic/MathChecks.h"
#include "tests/engine/scene/Kernel.h"

using namespace X7;
using namespace test;

namespace {

using SceneGraph = Kernel;

TEST_F(SceneGraph, ComposesTransformsDownTheTree) {
    Probe* parent = AddProbe(scene, "parent", {1, 0, 0});
    parent->SetRelativeRotation(Quaternion({0, 0, 1}, kPi / 2));
    parent->SetRelativeScale(2);
    Probe* child = AddProbe(*parent, "child", {1, 0, 0});
    Step();
    EXPECT_TRUE(Near(child->GetAbsolutePosition(), {1, 2, 0}));
    EXPECT_EQ(child->GetAbsoluteScale(), 2);

    child->SetAbsolutePosition({5, 0, 0});
    child->SetAbsoluteRotation({});
    EXPECT_EQ(child->GetRelativePosition(), Vector3f(2, 0, 0));
    parent->SetRelativeScale(0);
    Step();
    EXPECT_TRUE(SameRotation(child->GetAbsoluteRotation(), {}));

    child->SetAbsolutePosition({9, 9, 9});
    child->SetAbsoluteScale(3);
    const std::unique_ptr<Object> removed = parent->RemoveChild(child);
    EXPECT_EQ(removed->GetAbsolutePosition(), Vector3f(2, 0, 0));
    EXPECT_EQ(removed->GetAbsoluteScale(), 1);
}

TEST_F(SceneGraph, RefusesAParentInsideTheOwnSubtree) {
    Probe* top = AddProbe(scene, "top");
    Probe* bottom = AddProbe(*AddProbe(*top, "middle"), "bottom");
    EXPECT_FALSE(top->SetParent(bottom));
    EXPECT_FALSE(top->SetParent(top));
    std::unique_ptr<Object> detached = scene.RemoveChild(top);
    EXPECT_EQ(bottom->AddChild(std::move(detached)), nullptr);

    EXPECT_TRUE(bottom->SetParent(&scene));
    detached.reset();
    EXPECT_EQ(scene.FindChild("BOTTOM", false), bottom);
}

TEST_F(SceneGraph, HooksMayAddAndDeleteObjects) {
    Probe* group = AddProbe(scene, "");
    Probe* destroyer = AddProbe(*group, "x");
    AddProbe(*group, "y");
    destroyer->onUpdate = {this, [&] {
                               AddProbe(scene, "b", {0, 20, 0});
                               scene.RemoveChild(group);
                           }};
    AddProbe(scene, "a");
    Step();
    EXPECT_EQ(draws.substr(0, 2), "ab");
    EXPECT_EQ(scene.GetRenderQueue().GetCount(), 2u);
}

TEST_F(SceneGraph, CullsFromTheFirstFrameAndPicksOnlyTheVisible) {
    Object* plain = scene.GetOrCreateChild("Object", "plain");
    Probe* seen = AddProbe(*plain, "seen");
    Probe* behind = AddProbe(*plain, "behind", {0, -1, 0});
    AddProbe(*behind, "child of unseen");
    AddProbe(scene, "inactive")->SetActive(false);
    Step();
    ASSERT_EQ(scene.GetRenderQueue().GetCount(), 1u);
    EXPECT_FALSE(plain->IsVisible());

    behind->SetFlag(Object::kPickable, true);
    EXPECT_EQ(scene.PickObject({}), nullptr);
    seen->SetFlag(Object::kPickable, true);
    EXPECT_EQ(scene.PickObject({}), seen);
}

TEST_F(SceneGraph, DrawsByLayerGroupAndDistance) {
    AddProbe(scene, "e", {0, 1, 0})->layer = 1;
    AddProbe(scene, "d", {0, 1, 0})->group = 0x80000000;
    AddProbe(scene, "b", {0, 20, 0});
    AddProbe(scene, "c", {0, 20, 0});
    AddProbe(scene, "a", {0, 5, 0});
    Step();
    draws.clear();
    EXPECT_EQ(scene.DrawPass(graphics, graphics.GetTechnique("Opaque")), 5);
    EXPECT_EQ(scene.DrawPass(graphics, graphics.GetTechnique("Transparent")), 5);
    EXPECT_EQ(draws,
              "abcde"
              "dcbae");
}

struct Lamp : ILight {
    Type GetType() const override { return Type::Directional; }
    Color4f GetAmbient() const override { return {}; }
    Color4f GetDiffuse() const override { return {}; }
    Color4f GetSpecular() const override { return {}; }
    Vector3f GetPosition() const override { return {}; }
    Vector3f GetDirection() const override { return {}; }
    const Vector3f* GetAttenuation() const override { return nullptr; }
    const Spot* GetSpot() const override { return nullptr; }
};

TEST_F(SceneGraph, ObjectsDeletedSinceTheCullNeitherDrawNorShine) {
    const Lamp lamps[2];
    AddProbe(scene, "a")->light = &lamps[0];
    AddProbe(scene, "b")->light = &lamps[1];
    Step();
    EXPECT_EQ(graphics.lights[1], &lamps[1]);

    scene.RemoveChild(scene.FindChild("a"));
    EXPECT_EQ(scene.DrawPass(graphics, graphics.GetTechnique("Opaque")), 1);
    EXPECT_EQ(graphics.lights[0], &lamps[1]);
    EXPECT_EQ(graphics.lights[1], nullptr);
    EXPECT_EQ(graphics.lights.size(), 8u);
}

TEST_F(SceneGraph, LoadsAndSavesObjects) {
    const TreeNode file = Tree(R"(Scene {
        Object = "Stage" {
            Position = 1 2 3
            RotTarget = 2 2 3
            Scale = "wrong"
            Unknown = "Skipped" { Object = "Inner" }
            Debug Camera = "Eye" { Range = "wrong"
                                   Rotation = 1 0 0
                                   Dolly = 1 2 3 }
        }
        Camera = "STAGE" { Scale = 2 }
        Serializable = false
        Serializable = true
        Object = "Temporary"
    })");
    scene.LoadScene(file);
    scene.LoadScene(file);
    ASSERT_EQ(scene.GetChildren().GetCount(), 2u);
    EXPECT_EQ(scene.FindChild("Inner"), nullptr);
    EXPECT_EQ(scene.FindObject<Camera>("Stage"), nullptr);
    ASSERT_NE(scene.FindObject<Camera>("Eye"), nullptr);

    TreeNode saved("Root");
    scene.SaveScene(saved);
    EXPECT_TRUE(saved.GetChild(0) == Tree(R"(Scene { Object = "Stage" {
        Position = 1 2 3
        Rotation = 0 0 -0.7071068 0.7071068
        Scale = 2.0
        Debug Camera = "Eye" {
            Position = 0 0 0
            Rotation = 0 0 0 1
            Scale = 1.0
            Range = 0.3 100 90
            Dolly = 1 2 3
        } } })"));
}

struct Riser : Script {
    const char* GetTypeName() const override { return "Riser"; }
    void Animate() override {
        GetOwner()->SetRelativePosition(GetOwner()->GetRelativePosition() + Vector3f(0, 0, step));
    }
    void Load(const TreeNode& node) override { node.GetChild(0).GetValue().GetFloat(step); }

    float step = 0;
};

TEST_F(SceneGraph, ScriptsAttachOnceAndTickWithTheirOwner) {
    Script::Register("Riser", Script::Factory::Unowned([] { return std::make_unique<Riser>(); }));
    Object* balloon = scene.GetOrCreateChild("Object", "Balloon");
    balloon->LoadTree(Tree("O { Script = Riser { Step = 1 } Script = riser { Step = 2 } Script = None }"));
    Step();
    balloon->GetOrCreateScript("Riser")->SetSkipMask(Script::kAnimate);
    Step();
    EXPECT_EQ(balloon->GetAbsolutePosition(), Vector3f(0, 0, 2));
}

}  // namespace
