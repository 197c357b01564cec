#include "engine/scene/Bone.h"

#include "engine/basic/TreeNode.h"

namespace X7 {
namespace {

template <class Value>
using Keys = std::vector<Bone::Key<Value>>;

template <class Value>
Bone::Key<Value>* GetKey(Keys<Value>& keys, int32_t frame, bool create) {
    const auto place = std::ranges::lower_bound(keys, frame, {}, &Bone::Key<Value>::frame);
    if (place != keys.end() && place->frame == frame) return &*place;
    return create ? &*keys.insert(place, {frame, {}}) : nullptr;
}

template <class Value>
bool RemoveKey(Keys<Value>& keys, int32_t frame) {
    return std::erase_if(keys, [frame](const Bone::Key<Value>& key) { return key.frame == frame; }) > 0;
}

template <class Value>
void ReadTrack(const TreeNode& node, Keys<Value>& keys, bool& smooth) {
    const Array<uint16_t>* frames = nullptr;
    const Array<Value>* values = nullptr;
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() == "Smooth") child.GetValue().GetBool(smooth);
        if (child.GetName() == "Frames") frames = child.GetValue().AsArray<uint16_t>();
        if (child.GetName() == "Values") values = child.GetValue().AsArray<Value>();
    }
    if (!frames || !values || frames->GetCount() != values->GetCount()) return;
    for (size_t i = 0; i < frames->GetCount(); ++i) GetKey(keys, frames->At(i), true)->value = values->At(i);
}

template <class Value>
void WriteTrack(TreeNode& node, const Keys<Value>& keys, bool smooth) {
    if (keys.empty()) return;
    node.AddChildBool("Smooth", smooth);
    Array<uint16_t>& frames = node.AddChild("Frames").GetValue().MakeArray<uint16_t>();
    Array<Value>& values = node.AddChild("Values").GetValue().MakeArray<Value>();
    for (const Bone::Key<Value>& key : keys) {
        frames.Add(static_cast<uint16_t>(key.frame));
        values.Add(key.value);
    }
}

}  // namespace

bool Bone::Load(const TreeNode& node) {
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        const TreeValue& value = child.GetValue();
        if (key == "Name") {
            name = value.ToString();
        } else if (key == "Parent") {
            if (uint32_t index = 0; value.GetUInt(index)) parent = static_cast<int32_t>(index);
        } else if (key == "Position") {
            value.GetVector3f(position);
            ReadTrack(child, positionKeys, smoothPosition);
        } else if (key == "Rotation") {
            value.GetQuaternion(rotation);
            ReadTrack(child, rotationKeys, smoothRotation);
        }
    }
    return true;
}

bool Bone::Save(TreeNode& node) const {
    if (parent != kNoParent) node.AddChildUInt("Parent", static_cast<uint32_t>(parent));
    node.AddChild("Name", name);
    WriteTrack(node.AddChildFloat3("Position", position), positionKeys, smoothPosition);
    WriteTrack(node.AddChildFloat4("Rotation", rotation), rotationKeys, smoothRotation);
    return true;
}

Bone::PosKey* Bone::GetPositionKey(int32_t frame, bool create) {
    return GetKey(positionKeys, frame, create);
}

Bone::RotKey* Bone::GetRotationKey(int32_t frame, bool create) {
    return GetKey(rotationKeys, frame, create);
}

bool Bone::RemovePositionKey(int32_t frame) {
    return RemoveKey(positionKeys, frame);
}

bool Bone::RemoveRotationKey(int32_t frame) {
    return RemoveKey(rotationKeys, frame);
}

int32_t Bone::GetFirstFrame() const {
    return std::min(positionKeys.empty() ? 0 : positionKeys.front().frame,
                    rotationKeys.empty() ? 0 : rotationKeys.front().frame);
}

int32_t Bone::GetLastFrame() const {
    return std::max(positionKeys.empty() ? 0 : positionKeys.back().frame,
                    rotationKeys.empty() ? 0 : rotationKeys.back().frame);
}

void Bone::ClearKeys() {
    parent = kNoParent;
    positionKeys.clear();
    rotationKeys.clear();
}

}  // namespace X7
