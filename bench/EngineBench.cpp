// How reading a tree and running a scene scale: ten times the size should cost about ten times the time.
#include <cstdlib>

#include "bench/Measure.h"
#include "engine/basic/Random.h"
#include "engine/basic/TreeNode.h"
#include "engine/scene/Scene.h"
#include "tests/support/Sandbox.h"

using namespace X7;

namespace {

void WriteTree(const char* path, int nodeCount) {
    constexpr int kNodesPerObject = 4;
    TreeNode root("Root");
    for (int i = 0; i < nodeCount / kNodesPerObject; ++i) {
        TreeNode& object = root.AddChild("Object", String::Formatted("Item %d", i));
        object.AddChildFloat3("Position", Vector3f(static_cast<float>(i), 2, 3));
        object.AddChildInt("Layer", i % 4);
        object.AddChildBool("Serializable", true);
    }
    root.SaveFile(path);
}

void LoadTree(const char* path) {
    if (!TreeNode().LoadFile(path)) std::abort();
}

class Spinner : public Object {
public:
    void Animate() override { SetRelativeRotation(GetRelativeRotation() * Quaternion({0, 0, 1}, 0.01f)); }

    bool Cull(CullContext& context, bool, bool) override {
        const bool visible = context.GetFrustum().ContainsSphere(GetAbsolutePosition(), 1);
        if (visible) context.Enqueue(*this, GetAbsolutePosition());
        return visible;
    }
};

// Nearly all of them are in view, in no order.
void Populate(Scene& scene, int objectCount) {
    Random random;
    for (int i = 0; i < objectCount; ++i) {
        const Vector3f offset(random.GenerateRangeFloat(), random.GenerateRangeFloat(), random.GenerateRangeFloat());
        scene.AddChild(std::make_unique<Spinner>())->SetRelativePosition(Vector3f(0, 50, 0) + offset * 30);
    }
}

void RunFrame(Scene& scene) {
    static const Frustum frustum(Matrix43::LookAt({}, {0, 1, 0}, {0, 0, 1}) * Matrix44::Perspective(180, 1, 1, 100));
    scene.Tick();
    scene.CullScene(frustum);
}

}  // namespace

int main() {
    const test::Sandbox sandbox;
    WriteTree("large.cs", 100'000);
    WriteTree("small.cs", 10'000);
    bench::Report("tree.scale.ratio", bench::Ratio(
                                          30, [] { LoadTree("large.cs"); }, [] { LoadTree("small.cs"); }));

    Scene large(nullptr);
    Scene small(nullptr);
    Populate(large, 10'000);
    Populate(small, 1'000);
    bench::Report("scene.scale.ratio", bench::Ratio(
                                           200, [&] { RunFrame(large); }, [&] { RunFrame(small); }));
}
