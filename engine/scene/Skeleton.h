// A named hierarchy of bones with its clips. Its operations take the SceneLock; hold it while using a bone or a clip
// that a loader thread may be loading.
#pragma once

#include "engine/scene/Animation.h"

namespace X7 {

class Skeleton {
public:
    // A vertex names its bones in bytes.
    static constexpr uint32_t kMaxBones = 255;

    explicit Skeleton(String name) : m_strName(std::move(name)) {}

    const String& GetName() const { return m_strName; }

    // Adds to what is there, with or without `force`.
    bool Load(const TreeNode& node, bool force = false);
    // Appends a "Skeleton" node, unless there are no bones.
    bool Save(TreeNode& parent) const;

    // By index. Slots may be empty.
    const PointerArray<Bone>& GetBones() const { return m_aBones; }
    Bone* GetBone(uint32_t index, bool create = false);
    Bone* FindBone(std::string_view name, bool create = false);
    void DeleteBones();

    // Clips live as long as the skeleton.
    Animation* GetAnimation(std::string_view name, bool create = false);
    Animation* GetAnimationById(uint32_t id) const;
    void InvalidateTracks();

private:
    const String m_strName;
    PointerArray<Bone> m_aBones;
    ResourceArray<Animation> m_aAnimations;
};

}  // namespace X7
