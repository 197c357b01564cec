// A bone of a skeleton: its bind pose relative to its parent, and the key frames from which all clips are cut.
#pragma once

#include <vector>

#include "engine/basic/Quaternion.h"
#include "engine/basic/String.h"

namespace X7 {

class TreeNode;

struct Bone {
    static constexpr int32_t kNoParent = -1;

    template <class Value>
    struct Key {
        int32_t frame = 0;
        Value value;
    };
    using PosKey = Key<Vector3f>;
    using RotKey = Key<Quaternion>;

    // Takes and gives the children of a "Bone" node.
    bool Load(const TreeNode& node);
    bool Save(TreeNode& node) const;

    // The key is valid until its track next changes.
    PosKey* GetPositionKey(int32_t frame, bool create);
    RotKey* GetRotationKey(int32_t frame, bool create);
    bool RemovePositionKey(int32_t frame);
    bool RemoveRotationKey(int32_t frame);
    // An empty track counts as frame 0.
    int32_t GetFirstFrame() const;
    int32_t GetLastFrame() const;
    // It becomes a root too.
    void ClearKeys();

    int32_t parent = kNoParent;
    String name;
    Vector3f position;
    Quaternion rotation;
    // By ascending frame, each frame once.
    std::vector<PosKey> positionKeys;
    std::vector<RotKey> rotationKeys;
    bool smoothPosition = false;
    bool smoothRotation = false;
};

}  // namespace X7
