#include "engine/scene/Skeleton.h"

#include "engine/basic/TreeNode.h"
#include "engine/scene/SceneLock.h"

namespace X7 {
namespace {

// A clip's id is a serial number above its index.
constexpr int kIndexBits = 16;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

uint32_t gLastClipSerial = 0;

}  // namespace

bool Skeleton::Load(const TreeNode& node, bool) {
    const SceneLock lock;
    for (const TreeNode& child : node.Children()) {
        if (uint32_t index = 0; child.GetName() == "Bone" && child.GetValue().GetUInt(index)) {
            if (index < kMaxBones) GetBone(index, true)->Load(child);
        } else if (child.GetName() == "Animation") {
            GetAnimation(child.GetValue().ToString(), true)->Load(child);
        }
    }
    return true;
}

bool Skeleton::Save(TreeNode& parent) const {
    const SceneLock lock;
    if (m_aBones.IsEmpty()) return true;
    TreeNode& node = parent.AddChild("Skeleton", m_strName);
    for (uint32_t index = 0; index < m_aBones.GetCount(); ++index) {
        if (m_aBones[index]) m_aBones[index]->Save(node.AddChildUInt("Bone", index));
    }
    for (const auto& clip : m_aAnimations) clip->Save(node);
    return true;
}

Bone* Skeleton::GetBone(uint32_t index, bool create) {
    const SceneLock lock;
    if (create && index < kMaxBones) {
        m_aBones.Resize(index + 1);
        if (!m_aBones[index]) m_aBones[index] = std::make_unique<Bone>();
    }
    return index < m_aBones.GetCount() ? m_aBones[index].get() : nullptr;
}

Bone* Skeleton::FindBone(std::string_view name, bool create) {
    const SceneLock lock;
    for (const auto& bone : m_aBones) {
        if (bone && bone->name == name) return bone.get();
    }
    if (!create) return nullptr;
    Bone* const bone = m_aBones.Add(std::make_unique<Bone>()).get();
    bone->name = name;
    return bone;
}

void Skeleton::DeleteBones() {
    const SceneLock lock;
    m_aBones.DeleteAll();
}

Animation* Skeleton::GetAnimation(std::string_view name, bool create) {
    const SceneLock lock;
    if (Animation* const found = m_aAnimations.Find(name); found || !create) return found;
    const uint32_t id = ++gLastClipSerial << kIndexBits | (m_aAnimations.GetCount() & kIndexMask);
    return m_aAnimations.Add(std::make_unique<Animation>(name, id)).get();
}

Animation* Skeleton::GetAnimationById(uint32_t id) const {
    const SceneLock lock;
    const size_t index = id & kIndexMask;
    const bool known = index < m_aAnimations.GetCount() && m_aAnimations[index]->GetId() == id;
    return known ? m_aAnimations[index].get() : nullptr;
}

void Skeleton::InvalidateTracks() {
    const SceneLock lock;
    for (const auto& clip : m_aAnimations) clip->InvalidateTracks();
}

}  // namespace X7
