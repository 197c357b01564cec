#include "engine/scene/Pose.h"

#include "engine/scene/Animation.h"

namespace X7 {
namespace {

uint64_t NextStamp() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

// Returns the share that a clip of that weight gets.
float Claim(float& claimed, float weight) {
    const float share = (1.0f - claimed) * weight;
    claimed = std::min(claimed + weight, 1.0f);
    return share;
}

}  // namespace

Pose::Pose(const PointerArray<Bone>& bones) : m_aMatrices(bones.GetCount()), m_uStamp(NextStamp()) {
    for (const auto& bone : bones) {
        const auto index = static_cast<int32_t>(m_aTransforms.size());
        BoneTransform& transform = m_aTransforms.emplace_back();
        if (!bone) continue;
        if (bone->parent >= 0 && bone->parent < index) transform.parent = bone->parent;
        transform.localPosition = bone->position;
        transform.localRotation = bone->rotation;
        _Place(transform);
        transform.inverseBindPosition = -transform.worldPosition;
        transform.inverseBindRotation = transform.worldRotation.Conjugate();
    }
}

void Pose::_Place(BoneTransform& bone) const {
    static constexpr BoneTransform kOrigin;
    const BoneTransform& parent = bone.parent == Bone::kNoParent ? kOrigin : m_aTransforms[bone.parent];
    bone.worldPosition = bone.localPosition * parent.worldRotation + parent.worldPosition;
    bone.worldRotation = parent.worldRotation * bone.localRotation;
}

void Pose::BeginBlend() {
    for (BoneTransform& bone : m_aTransforms) bone.positionWeight = bone.rotationWeight = 0.0f;
}

bool Pose::Blend(const Animation& clip, float time, float weight) {
    bool filled = true;
    for (size_t i = 0; i < m_aTransforms.size(); ++i) {
        BoneTransform& bone = m_aTransforms[i];
        if (bone.positionWeight == 1.0f && bone.rotationWeight == 1.0f) continue;
        Vector3f position;
        Quaternion rotation;
        const uint32_t sampled = clip.Sample(i, time, position, rotation);
        if (sampled & Animation::kPosition)
            bone.localPosition = Interpolation(bone.localPosition, position, Claim(bone.positionWeight, weight));
        if (sampled & Animation::kRotation)
            bone.localRotation = Slerp(bone.localRotation, rotation, Claim(bone.rotationWeight, weight));
        filled &= bone.positionWeight == 1.0f && bone.rotationWeight == 1.0f;
    }
    return filled;
}

void Pose::EndBlend() {
    for (size_t i = 0; i < m_aTransforms.size(); ++i) {
        BoneTransform& bone = m_aTransforms[i];
        _Place(bone);
        m_aMatrices[i] = Matrix43::FromPivot(bone.inverseBindPosition, bone.worldPosition, bone.inverseBindRotation,
                                             bone.worldRotation);
    }
    m_uStamp = NextStamp();
}

}  // namespace X7
