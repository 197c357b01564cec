// A clip of a skeleton: a range of its bones' key frames, turned into curves over a time from 0 to 1.
#pragma once

#include "engine/basic/Array.h"
#include "engine/basic/Spline.h"
#include "engine/scene/Bone.h"

namespace X7 {

class Animation {
public:
    // What Sample wrote.
    enum Sampled : uint32_t { kPosition = 1, kRotation = 2 };

    Animation(String name, uint32_t id) : m_uId(id), m_strName(std::move(name)) {}

    uint32_t GetId() const { return m_uId; }
    const String& GetName() const { return m_strName; }
    // The first and the last.
    Vector2i GetFrames() const { return m_vFrames; }
    void SetFrames(Vector2i frames);
    // The seconds of the fade-in, of the play and of the fade-out.
    const Vector3f& GetDuration() const { return m_vDuration; }
    uint32_t GetLayer() const { return m_uLayer; }
    bool IsLooping() const { return m_bLooping; }

    bool Load(const TreeNode& node);
    // Appends an "Animation" node.
    bool Save(TreeNode& parent) const;

    bool NeedsBuild() const { return m_aTracks.empty(); }
    void InvalidateTracks() { m_aTracks.clear(); }
    // An empty slot gets no curves.
    void BuildTracks(const PointerArray<Bone>& bones);
    uint32_t Sample(size_t boneIndex, float time, Vector3f& position, Quaternion& rotation) const;

private:
    struct AnimatedBone {
        SplineV position;
        SplineQ rotation;
        bool smoothPosition = false;
        bool smoothRotation = false;
    };

    template <class Keys, class Curve>
    void _BuildCurve(const Keys& keys, Curve& curve) const;

    const uint32_t m_uId;
    const String m_strName;
    Vector2i m_vFrames;
    Vector3f m_vDuration;
    uint32_t m_uLayer = 0;
    bool m_bLooping = false;
    std::vector<AnimatedBone> m_aTracks;  // by bone index
};

}  // namespace X7
