#include "engine/scene/Animation.h"

#include "engine/basic/TreeNode.h"

namespace X7 {

void Animation::SetFrames(Vector2i frames) {
    if (frames == m_vFrames) return;
    m_vFrames = {std::min(frames.x, frames.y), std::max(frames.x, frames.y)};
    InvalidateTracks();
}

bool Animation::Load(const TreeNode& node) {
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        const TreeValue& value = child.GetValue();
        if (key == "Frames") value.GetShort2(m_vFrames);
        if (key == "Duration") value.GetVector3f(m_vDuration);
        if (key == "Looping") value.GetBool(m_bLooping);
        if (key == "Layer") value.GetUInt(m_uLayer);
    }
    return true;
}

bool Animation::Save(TreeNode& parent) const {
    TreeNode& node = parent.AddChild("Animation", m_strName);
    node.AddChildShort2("Frames", m_vFrames);
    node.AddChildFloat3("Duration", m_vDuration);
    node.AddChildBool("Looping", m_bLooping);
    node.AddChildUInt("Layer", m_uLayer);
    return true;
}

template <class Keys, class Curve>
void Animation::_BuildCurve(const Keys& keys, Curve& curve) const {
    const int first = m_vFrames.x;
    const int last = m_vFrames.y;
    // A loop takes one more step, from its last frame back to its first.
    const bool wraps = m_bLooping && last - first > 1;
    const auto steps = static_cast<float>(std::max(1, last - first + (wraps ? 1 : 0)));
    for (const auto& key : keys) {
        if (key.frame >= first && key.frame <= last)
            curve.AddPoint(static_cast<float>(key.frame - first) / steps, key.value);
    }
    if (!wraps || curve.GetPoints().size() < 2) return;
    const auto start = curve.GetPoints().front().value;
    curve.AddPoint(1.0f, start);
    curve.SetClosed(true);
}

void Animation::BuildTracks(const PointerArray<Bone>& bones) {
    m_aTracks.clear();
    for (const auto& bone : bones) {
        AnimatedBone& track = m_aTracks.emplace_back();
        if (!bone) continue;
        track.smoothPosition = bone->smoothPosition;
        track.smoothRotation = bone->smoothRotation;
        _BuildCurve(bone->positionKeys, track.position);
        _BuildCurve(bone->rotationKeys, track.rotation);
    }
}

uint32_t Animation::Sample(size_t boneIndex, float time, Vector3f& position, Quaternion& rotation) const {
    if (boneIndex >= m_aTracks.size()) return 0;
    const AnimatedBone& track = m_aTracks[boneIndex];
    uint32_t sampled = 0;
    if (!track.position.IsEmpty()) {
        position = track.position.Evaluate(time, track.smoothPosition);
        sampled |= kPosition;
    }
    if (!track.rotation.IsEmpty()) {
        rotation = track.rotation.Evaluate(time, track.smoothRotation);
        sampled |= kRotation;
    }
    return sampled;
}

}  // namespace X7
