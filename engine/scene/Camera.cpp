#include "engine/scene/Camera.h"

#include "engine/basic/TreeNode.h"

namespace X7 {

void Camera::Update() {
    m_vAbsoluteRange.Set(m_vRange.x * GetAbsoluteScale(), m_vRange.y * GetAbsoluteScale(), m_vRange.z);
}

void Camera::Save(TreeNode& node) const {
    node.AddChildFloat3("Range", m_vRange);
}

bool Camera::Load(const TreeNode& entry) {
    if (entry.GetName() != "Range") return false;
    entry.GetValue().GetVector3f(m_vRange);
    return true;
}

}  // namespace X7
