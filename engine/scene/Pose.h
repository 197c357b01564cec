// Where the bones of one model are, and the matrices that take its vertices there from the bind pose.
#pragma once

#include <span>
#include <vector>

#include "engine/basic/Array.h"
#include "engine/basic/Matrix.h"
#include "engine/scene/Bone.h"

namespace X7 {

class Animation;

struct BoneTransform {
    int32_t parent = Bone::kNoParent;  // always an earlier bone
    Vector3f inverseBindPosition;
    Quaternion inverseBindRotation;
    Vector3f localPosition;
    Quaternion localRotation;
    Vector3f worldPosition;  // in the model's space
    Quaternion worldRotation;
    // How much of the bone the clips of this update have claimed.
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

class Pose {
public:
    Pose() = default;
    // The bind pose. An empty slot is a root at the origin, and a bone whose parent does not precede it is a root.
    explicit Pose(const PointerArray<Bone>& bones);

    std::span<const BoneTransform> GetTransforms() const { return m_aTransforms; }
    std::span<const Matrix43> GetMatrices() const { return m_aMatrices; }
    // New whenever the matrices change, and never that of another pose.
    uint64_t GetStamp() const { return m_uStamp; }

    // An update: clips blend in by falling precedence, each into what the earlier ones left of a bone. A bone that none
    // claims stays where it was. Blend returns whether every bone is now claimed in full.
    void BeginBlend();
    bool Blend(const Animation& clip, float time, float weight);
    void EndBlend();

private:
    void _Place(BoneTransform& bone) const;

    std::vector<BoneTransform> m_aTransforms;
    std::vector<Matrix43> m_aMatrices;
    uint64_t m_uStamp = 0;
};

}  // namespace X7
