#include "engine/scene/Resource.h"

#include "engine/basic/TreeNode.h"

namespace X7 {

Resource::Resource(String name) : m_strName(std::move(name)) {
    LoadFile(m_strName);
    m_bSerializable = false;
}

std::shared_ptr<const TreeNode> Resource::GetTree() const {
    const std::lock_guard lock(m_contentLock);
    return m_pTree;
}

String Resource::_GetSource() const {
    const std::lock_guard lock(m_contentLock);
    return m_strSource;
}

bool Resource::IsSerializable() const {
    return m_bSerializable && _GetSource().IsNotEmpty();
}

bool Resource::LoadFile(const String& fileName) {
    const auto tree = std::make_shared<TreeNode>();
    const bool loaded = tree->LoadFile(fileName);

    const std::lock_guard lock(m_contentLock);
    // The readable front of a damaged file must not be run as if it were the whole.
    m_pTree = loaded && tree->HasChildren() ? tree : nullptr;
    if (!loaded) return false;
    m_strSource = fileName;
    m_bSerializable = true;
    return true;
}

bool Resource::Load(const TreeNode& node, bool force) {
    for (const TreeNode& child : node.Children()) {
        if (child.GetName() == "Source") {
            if (force || !IsLoaded()) LoadFile(child.GetValue().ToString());
        } else if (child.GetName() == "Serializable") {
            if (bool serializable = false; child.GetValue().GetBool(serializable)) m_bSerializable = serializable;
        }
    }
    return true;
}

void Resource::Save(TreeNode& parent) const {
    if (IsSerializable()) parent.AddChild("Resource", m_strName).AddChild("Source", _GetSource());
}

}  // namespace X7
