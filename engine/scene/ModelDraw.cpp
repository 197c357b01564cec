// The drawing of a model's limbs and bones.
#include "engine/render/IShader.h"
#include "engine/scene/DebugLines.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/Model.h"

namespace X7 {
namespace {

constexpr char kBonesUniform[] = "X7_boneTransforms";
constexpr uint32_t kBonesKey = 1;

// False when the shader of the applied material has no bone uniform, or too short a one.
bool GiveBonesToShader(IShader& shader, std::span<const Matrix43> bones) {
    bool taken = false;
    const auto provide = [&](UniformValue& value) {
        taken = bones.size() <= value.count;
        if (!taken) return;
        value.type = UniformValue::Type::MatrixArray;
        value.pointer = bones.data();
        value.count = static_cast<uint32_t>(bones.size());
    };
    if (!shader.UpdateUniform(kBonesKey, provide)) {
        // The standing provider gives no bones, so that no later draw inherits those of this model.
        shader.SetUniformProvider(
            kBonesUniform, [](UniformValue&) {}, kBonesKey);
        shader.UpdateUniform(kBonesKey, provide);
    }
    return taken;
}

}  // namespace

int Model::Draw(IGraphics& graphics, const ITechnique& technique) {
    const SceneLock lock;
    const std::span<const Matrix43> bones = m_pose.GetMatrices();
    if (bones.empty()) return Prop::Draw(graphics, technique);

    int drawn = 0;
    for (const auto& limb : GetLimbs()) {
        if (!limb->IsComplete()) continue;
        const std::optional<RenderMethod> method = limb->GetMaterial()->GetMethod(&technique);
        if (!method || !graphics.ApplyMaterial(limb->GetMaterial())) continue;

        Mesh& mesh = *limb->GetMesh();
        if (method->shader && GiveBonesToShader(*method->shader, bones)) {
            mesh.DiscardSkin();
        } else {
            mesh.Skin(&graphics, bones, GetUserCount(), m_pose.GetStamp());
        }
        drawn += mesh.Draw(&graphics);
    }
    return drawn;
}

int Model::DrawDebug(IGraphics& graphics, const ITechnique& technique) {
    const SceneLock lock;
    if (!technique.GetColorWrite() || !IsAnimating()) return 0;
    DebugLines lines(graphics, technique);
    const Matrix44 world = graphics.GetWorldMatrix();
    const std::span<const BoneTransform> bones = m_pose.GetTransforms();

    int drawn = 0;
    std::vector<Vector3f> ends;
    for (const BoneTransform& bone : bones) {
        graphics.SetWorldMatrix(Matrix43::FromTransform(bone.worldPosition, bone.worldRotation) * world);
        drawn += graphics.DrawGizmo(Gizmo::Axes);
        ends.push_back(bone.parent == Bone::kNoParent ? Vector3f() : bones[bone.parent].worldPosition);
        ends.push_back(bone.worldPosition);
    }
    graphics.SetWorldMatrix(world);
    return drawn + lines.Draw(ends, {1, 0, 0});
}

}  // namespace X7
