// Meshes, skeletons, templates, models and their instances, without a screen.
#include "engine/scene/Mesh.h"
#include "engine/scene/Model.h"
#include "engine/scene/ModelInstance.h"
#include "engine/scene/Skeleton.h"
#include "platform/FileSystem.h"
#include "tests/engine/basic/MathChecks.h"
#include "tests/engine/scene/Kernel.h"

using namespace X7;
using test::Near;

namespace {

// An array has one vector a line. Here a comma stands for the line break.
std::string Lines(std::string text) {
    std::ranges::replace(text, ',', '\n');
    return text;
}

TreeNode Tree(const std::string& text) {
    return test::Tree(Lines(text));
}

// Two faces at a right angle, facing +Z and +X, which share the edge along +Y in separate vertices.
const std::string kRoof = R"(
    Vertices = Float3[] { 0 0 0, 0 1 0, -1 0 0, 0 0 0, 0 0 -1, 0 1 0 }
    Triangles = UShort[] { 0 1 2  3 4 5 }
)";
const std::string kCoordinates = "TexCoords 0 = Float2[] { 0 0, 0 1, -1 0, 0 0, 1 0, 0 1 }\n";

MeshGeometry Geometry(const std::string& keys) {
    MeshGeometry geometry;
    geometry.Read(Tree("Mesh {\n" + keys + "\n}"));
    geometry.Rebuild();
    return geometry;
}

std::string Written(const TreeNode& node) {
    String text;
    node.WriteText(text);
    return text.Str();
}

TEST(Meshes, NormalsAreDerivedOnlyWithTextureCoordinates) {
    EXPECT_TRUE(Geometry(kRoof).normals.IsEmpty());
    const MeshGeometry roof = Geometry(kRoof + kCoordinates);
    ASSERT_EQ(roof.normals.GetCount(), 6u);
    EXPECT_TRUE(Near(roof.normals[2], {0, 0, 1}));
    EXPECT_TRUE(Near(roof.normals[4], {1, 0, 0}));
    for (const int shared : {0, 1, 3, 5}) EXPECT_TRUE(Near(roof.normals[shared], {0.70711f, 0, 0.70711f}));
    EXPECT_TRUE(Near(roof.tangents[2], {1, 0, 0}));
    EXPECT_TRUE(Near(Geometry(kRoof + kCoordinates + "Triangle Strip").normals[4], {0, 0, 1}));
}

TEST(Meshes, BadPiecesAreLeftOut) {
    const MeshGeometry misfits = Geometry(kRoof + kCoordinates + R"(Normals = Float3[] { 0 1 0 }
        Bone Weights = Float4[] { 1 0 0 0 }
        Bone Indices = Color[] { 0x00000000 })");
    EXPECT_TRUE(Near(misfits.normals[4], {1, 0, 0}));
    EXPECT_EQ(misfits.influences, 0);
    EXPECT_TRUE(Geometry(kRoof + "TexCoords 0 = Float2[] { 0 0 }").texCoords0.IsEmpty());

    struct CountingGraphics : GLGraphics {
        int DrawIndexed(IVBO*, PrimitiveType, int count) override { return count; }
    } graphics;
    Mesh mesh("roof");
    mesh.Load(Tree("Mesh {" + kRoof + kCoordinates + "}"));
    const TreeNode broken = Tree("Mesh {" + kRoof + kCoordinates + "Triangles = UShort[] { 0 1 6 } }");
    mesh.Load(broken);
    EXPECT_EQ(mesh.Draw(&graphics), 6);
    EXPECT_EQ(mesh.GetMemorySize(), 6u * (2 + 3 * 12 + 8));
    mesh.Load(broken, true);
    EXPECT_EQ(mesh.Draw(&graphics), 0);
}

TEST(Meshes, SkinningBlendsBonesAndTakesUnknownOnesAsTheIdentity) {
    const MeshGeometry points = Geometry(R"(
        Vertices = Float3[] { 1 0 0, 1 0 0, 1 0 0, 1 0 0 }
        Normals = Float3[] { 1 0 0, 1 0 0, 1 0 0, 1 0 0 }
        Bone Weights = Float4[] { 0.5 0.5 0 0, 0 0.5 0 0, 0 0 0 0, 1 0 0 0 }
        Bone Indices = Color[] { 0x00010000, 0x00010000, 0x00010000, 0xC8000000 })");
    EXPECT_EQ(points.influences, 2);
    const Matrix43 bones[] = {Matrix43::FromPositionScale({0, 0, 4}, 1), Matrix43(Quaternion({0, 0, 1}, kPi / 2))};
    MeshShape shape;
    points.Deform(bones, shape);
    EXPECT_TRUE(Near(shape.positions[0], {0.5f, 0.5f, 2}));
    EXPECT_TRUE(Near(shape.normals[0], {0.70711f, 0.70711f, 0}));
    EXPECT_TRUE(Near(shape.positions[1], {0, 0.5f, 0}));
    EXPECT_TRUE(Near(shape.positions[2], {1, 0, 0}));
    EXPECT_TRUE(Near(shape.positions[3], {1, 0, 0}));
}

// The bone's x is the frame number up to frame 3; frames 10 and 20 hold it at 10 and 20.
const std::string kSkeleton = R"(Skeleton = Rig {
    Bone = 0 { Name = Root
               Position = 0 0 0 { Frames = UShort[] { 3 1 2 0 1 10 20 }
                                  Values = Float3[] { 3 0 0, 9 0 0, 2 0 0, 0 0 0, 1 0 0, 10 0 0, 20 0 0 } } }
    Animation = Once { Frames = 0 3
                       Duration = 0 3 0 }
    Animation = Loop { Frames = 0 3
                       Duration = 0 4 0
                       Looping = true }
    Animation = Slow { Frames = 0 3
                       Duration = 0 8 0
                       Looping = true }
    Animation = Ten { Frames = 10 10
                      Duration = 1 4 1
                      Layer = 1 }
    Animation = Snap { Frames = 20 20 }
})";

TEST(Skeletons, GapsAndBadParentsBecomeRoots) {
    Skeleton skeleton("gaps");
    skeleton.Load(Tree(R"(Skeleton {
        Bone = 300 { Name = Far }
        Bone = 1 { Parent = 2
                   Position = 1 0 0 }
        Bone = 2 { Parent = 1
                   Position = 0 1 0 { Frames = UShort[] { 1 2 }
                                      Values = Float3[] { 1 1 1 } } }
        Bone = 4 { Parent = 3
                   Position = 0 0 1 }
        Bone = 5 { Parent = 99 } })"));
    EXPECT_EQ(skeleton.GetBone(0), nullptr);
    EXPECT_TRUE(skeleton.GetBone(2)->positionKeys.empty());
    Pose pose(skeleton.GetBones());
    pose.EndBlend();
    ASSERT_EQ(pose.GetTransforms().size(), 6u);
    EXPECT_EQ(pose.GetTransforms()[2].worldPosition, Vector3f(1, 1, 0));
    EXPECT_EQ(pose.GetTransforms()[4].worldPosition, Vector3f(0, 0, 1));
    for (const Matrix43& matrix : pose.GetMatrices()) EXPECT_TRUE(matrix.IsPlain());

    const uint32_t first = skeleton.GetAnimation("a", true)->GetId();
    Animation* const second = skeleton.GetAnimation("b", true);
    EXPECT_EQ(second->GetId(), first + 0x10001);
    EXPECT_EQ(skeleton.GetAnimationById(first + 0x10001), second);
    EXPECT_EQ(skeleton.GetAnimationById(first + 1), nullptr);
}

class Playback : public test::Kernel {
protected:
    Playback() {
        Step(5000);
        core.Load(Tree("Root {" + kSkeleton + "\n Model = M { Skeleton = Rig } }"));
        model = core.GetModel("M");
        scene.AddChild(std::make_unique<ModelInstance>())->SetModel(model);
    }

    float XAfter(int milliseconds) {
        Step(milliseconds);
        return model->GetPose().GetMatrices()[0].GetTranslation().x;
    }

    static constexpr float kNear = 0.001f;
    Model* model;
    std::string reports;
    const Model::Callback report{this, [this](Model&, Animation& clip, float) { reports += clip.GetName().Str(); }};
};

TEST_F(Playback, AClipEndsAtItsLastFrameAndALoopReturnsToItsFirst) {
    EXPECT_EQ(model->PlayByName("None"), Model::kNotPlayed);
    model->PlayByName("Once", report);
    EXPECT_NEAR(XAfter(1500), 1.5f, kNear);
    EXPECT_NEAR(model->GetRemainingTime(model->GetAnimation("Once")), 1.5f, kNear);
    EXPECT_NEAR(XAfter(2000), 3, kNear);
    EXPECT_EQ(reports, "Once");
    EXPECT_FALSE(model->IsAnimating());

    model->PlayByName("Snap");
    EXPECT_NEAR(XAfter(1), 20, kNear);
    EXPECT_FALSE(model->IsAnimating());

    model->PlayByName("Loop", report);
    EXPECT_NEAR(XAfter(3500), 1.5f, kNear);
    EXPECT_NEAR(XAfter(1500), 1, kNear);
    EXPECT_EQ(model->GetRemainingTime(model->GetAnimation("Loop")), -1);
    model->PlayByName("Slow");
    EXPECT_NEAR(XAfter(500), 1.5f, kNear) << "it starts in step, at the pace of the loop that still shows";
    EXPECT_NEAR(XAfter(1000), 2, kNear);
    EXPECT_EQ(reports, "OnceLoop");
}

TEST_F(Playback, AHigherLayerFadesInAndOut) {
    model->PlayByName("Ten", report);
    EXPECT_NEAR(XAfter(500), 5, kNear);
    model->PlayByName("Loop");
    EXPECT_NEAR(XAfter(1000), 10, kNear);
    // Half way out, the lower layer gets half of the bone: its frame 3.
    EXPECT_NEAR(XAfter(2000), 6.5f, kNear);
    EXPECT_EQ(reports, "Ten");
    EXPECT_NEAR(XAfter(2000), 1, kNear);
    EXPECT_EQ(reports, "TenTen");
    EXPECT_FALSE(model->StopLayer(1, 0));
    EXPECT_TRUE(model->StopAll(0, report));
    EXPECT_FALSE(model->IsAnimating());
}

TEST_F(Playback, AStopThatWasTakenBackCanBeMadeAgain) {
    Animation* const loop = model->GetAnimation("Loop");
    model->Play(loop);
    EXPECT_TRUE(model->Stop(loop, 1));
    Step(500);
    EXPECT_EQ(model->Play(loop), Model::kAlreadyPlaying);
    EXPECT_NEAR(XAfter(2500), 3, kNear);
    model->Stop(loop, 1, {this, [&](Model&, Animation&, float) { core.Clear(); }});
    Step(900);
    ASSERT_TRUE(model->IsAnimating());
    Step(200);
    EXPECT_EQ(core.GetModel("M", false), nullptr);
}

class Templates : public test::Kernel {
protected:
    Templates() {
        platform::WriteFile("house.cs",
                            Lines("//X7A\nRoot {\n" + kSkeleton + "\nMesh = Roof {" + kRoof + kCoordinates + R"(}
            Mesh = Wall { Vertices = Float3[] { 1 1 1, 1 0 1, 0 1 1, 0 0 1 }
                          Quads = UShort[] { 0 1 2 3 } }
            Graphics { Serializable = false
                       Material = Brick { Technique = Opaque } }
            Template { Skeleton = Rig
                       Layer = 3
                       Limb = Top { Mesh = Roof
                                    Material = Brick }
                       Limb = Side { Mesh = Wall
                                     Material = Brick }
                       Limb = Bare { Mesh = Door } } })"));
    }

    std::string SavedRegistries() {
        TreeNode root("Root");
        core.Save(root);
        for (const TreeNode& child : root.Children()) {
            if (child.GetName() == "Core") return Written(child);
        }
        return {};
    }
};

// A limb whose name changes only in letter case has changed too.
TEST_F(Templates, ACopySavesOnlyItsDifferences) {
    const TreeNode config = Tree(R"(Core { Model Template = Villa { Source = "house"
                                                                    Layer = 3
                                                                    Limb = Dome { Mesh = "Roof"
                                                                                  Material = "Gold" }
                                                                    Limb = SIDE { Mesh = "Wall"
                                                                                  Material = "Brick" } } })");
    core.Load(config);
    ModelTemplate& villa = *core.GetModelTemplate("Villa");
    EXPECT_EQ(villa.GetLimbs().GetCount(), 2u);
    EXPECT_EQ(villa.GetPrimitiveCount(), 4);
    EXPECT_EQ(villa.GetSkeleton(), core.GetSkeleton("Rig"));
    EXPECT_FALSE(core.GetModelTemplate("house")->UsesMaterial(graphics.GetMaterial("Gold")));
    EXPECT_EQ(SavedRegistries(), Written(config));
}

TEST_F(Templates, AFileHoldsEachResourceOnceAndLoadsBackEqual) {
    TreeNode first("Root");
    core.GetModelTemplate("house")->SaveTree(first);
    EXPECT_EQ(first.GetChild(0).GetChildCount(), 2u);
    const TreeNode& roof = first.GetChild(1).GetChild(1);
    EXPECT_EQ(Written(roof), Written(Tree("Mesh = Roof {" + kRoof.substr(0, kRoof.find("Tri")) + kCoordinates +
                                          kRoof.substr(kRoof.find("Tri")) + "}")));
    ASSERT_TRUE(core.GetModelTemplate("house")->SaveFile("copy.bcs"));

    core.Clear();
    const std::string bytes = platform::ReadFile("copy.bcs").value();
    EXPECT_FALSE(core.GetModel("Copy")->LoadFromMemory(bytes.data(), bytes.size() / 2));
    ASSERT_TRUE(core.GetModel("Copy")->LoadFromMemory(bytes.data(), bytes.size()));
    TreeNode second("Root");
    core.GetModel("Copy")->SaveTree(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(core.GetSkeleton("Rig")->FindBone("Root")->GetLastFrame(), 20);

    core.GetModel("Copy")->Clear(true, true, true);
    EXPECT_FALSE(core.GetMesh("Roof")->HasGeometry());
    EXPECT_EQ(graphics.GetMaterial("Brick")->GetTechniqueMask(), 0u);
    EXPECT_TRUE(core.GetSkeleton("Rig")->GetBones().IsEmpty());
}

TEST_F(Templates, CyclesAreRefused) {
    platform::WriteFile("self.cs", "//X7A\nRoot { Template { Source = self } }");
    core.Load(Tree(R"(Root { Model Template = Villa { Source = house }
                             Model Template = Palace { Source = Villa }
                             Model Template = house { Source = house
                                                      Source = Palace } })"));
    EXPECT_EQ(core.GetModelTemplate("house")->GetTemplate(), nullptr);
    EXPECT_EQ(core.GetModelTemplate("house")->GetLimbs().GetCount(), 2u);
    EXPECT_EQ(core.GetModelTemplate("self")->GetTemplate(), nullptr);
}

TEST_F(Templates, AMeshThatALoaderDeliversLaterIsShown) {
    platform::WriteFile("late.cs", Lines("//X7A\nRoot { Mesh = Late {" + kRoof + "} }"));
    core.Load(Tree(R"(Root { Model = Shed { Source = Nothing
                                            Limb = Top { Mesh = Late
                                                         Material = Brick } }
                             Scene { Model Instance = Shed { Position = 0 10 0
                                                             Model = Shed } } })"));
    Step();
    EXPECT_TRUE(scene.GetRenderQueue().IsEmpty());
    core.Execute(core.GetResource("late"));
    core.WaitForLoaders();
    Step();
    EXPECT_EQ(scene.GetRenderQueue().GetCount(), 1u);
}

TEST_F(Templates, InstancesArePickedByNearnessAndFacetsByHeight) {
    const auto add = [&](const char* type, const char* name, const Vector3f& position) {
        Object* const object = scene.GetOrCreateChild(type, name);
        object->LoadTree(Tree("Keys { Model = house\n Culling Bounds { Max = 3 3 3 } }"));
        object->SetRelativePosition(position);
        object->SetFlag(Object::kPickable, true);
        return object;
    };
    Object* const near = add("Model Instance", "near", {0, 20, 0});
    Object* const far = add("Model Instance", "far", {0, 21, 0});
    Object* const high = add("Facets", "high", {0, 40, 2});
    Object* const low = add("Facets", "low", {0, 40, 1});
    Step();
    // The box runs from (-1, 0, -1) to (3, 3, 3).
    EXPECT_EQ(scene.PickObject({1, 21.9f, 1}), near);
    EXPECT_EQ(scene.PickObject({1, 22.1f, 1}), far);
    EXPECT_EQ(scene.PickObject({3, 22, 1}), nullptr);
    EXPECT_EQ(scene.PickObject({0, 41, 2}), high);
    ObjectCast<Facets>(low)->SetPickOffset(5);
    EXPECT_EQ(scene.PickObject({0, 41, 2}), low);

    EXPECT_EQ(scene.GetRenderQueue()[0].object, low) << "facets ignore the model's layer";
    EXPECT_EQ(scene.GetRenderQueue()[2].layer, 3);
    EXPECT_EQ(SavedRegistries(), "Core\n");
    near->Unlink();
    EXPECT_EQ(core.GetModel("house")->GetUserCount(), 3);
}

}  // namespace
