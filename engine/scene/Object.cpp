#include "engine/scene/Object.h"

#include "engine/basic/TreeNode.h"
#include "engine/scene/Core.h"
#include "engine/scene/Scene.h"

namespace X7 {

Object::~Object() {
    ExpireHandles();
    // It is being deleted already.
    static_cast<void>(Unlink().release());
}

bool Object::Cull(CullContext&, bool parentVisible, bool) {
    m_bOverridesCull = false;
    return parentVisible;
}

void Object::SetCore(Core* core) {
    m_pCore = core;
}

IGraphics* Object::GetGraphics() const {
    return m_pCore ? m_pCore->GetGraphics() : nullptr;
}

void Object::SetRelativePosition(const Vector3f& position) {
    m_vRelativePosition = position;
    SetChanged();
}

void Object::SetRelativeRotation(const Quaternion& rotation) {
    m_qRelativeRotation = rotation;
    SetChanged();
}

void Object::SetRelativeScale(float scale) {
    m_fRelativeScale = scale;
    SetChanged();
}

// Under a parent of scale 0 every relative position and scale gives the same result, so the old ones stay.
void Object::SetAbsolutePosition(const Vector3f& position) {
    m_vAbsolutePosition = position;
    SetChanged();
    if (!m_pParent) {
        m_vRelativePosition = position;
    } else if (m_pParent->m_fAbsoluteScale != 0.0f) {
        m_vRelativePosition = (position - m_pParent->m_vAbsolutePosition) / m_pParent->m_fAbsoluteScale;
    }
}

void Object::SetAbsoluteScale(float scale) {
    m_fAbsoluteScale = scale;
    SetChanged();
    const float parentScale = m_pParent ? m_pParent->m_fAbsoluteScale : 1.0f;
    if (parentScale != 0.0f) m_fRelativeScale = scale / parentScale;
}

void Object::SetAbsoluteRotation(const Quaternion& rotation) {
    m_qAbsoluteRotation = rotation;
    if (!m_pParent) return SetRelativeRotation(rotation);
    const Quaternion relative = m_pParent->m_qAbsoluteRotation.Conjugate() * rotation;
    SetRelativeRotation(relative.w < 0.0f ? -relative : relative);
}

bool Object::_IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_pParent && m_pParent->_IsInside(ancestor));
}

void Object::_Adopt(std::unique_ptr<Object> child) {
    child->m_pParent = this;
    if (!child->m_pCore) child->m_pCore = m_pCore;
    child->SetChanged();
    m_aChildren.Add(std::move(child));
}

std::unique_ptr<Object> Object::RemoveChild(Object* child) {
    const SceneLock lock;
    std::unique_ptr<Object> removed = m_aChildren.Remove(child);
    if (!removed) return nullptr;
    removed->m_pParent = nullptr;
    removed->m_vAbsolutePosition = removed->m_vRelativePosition;
    removed->m_qAbsoluteRotation = removed->m_qRelativeRotation;
    removed->m_fAbsoluteScale = removed->m_fRelativeScale;
    return removed;
}

bool Object::SetParent(Object* parent) {
    const SceneLock lock;
    if (parent == m_pParent) return true;
    if (!parent || !m_pParent || parent->_IsInside(*this)) return false;
    parent->_Adopt(m_pParent->RemoveChild(this));
    return true;
}

std::unique_ptr<Object> Object::Unlink() {
    const SceneLock lock;
    std::unique_ptr<Object> self = m_pParent ? m_pParent->RemoveChild(this) : nullptr;
    for (const auto& script : m_aScripts) script->m_pOwner = nullptr;
    m_aScripts.DeleteAll();
    for (const auto& child : m_aChildren) child->m_pParent = nullptr;
    m_aChildren.DeleteAll();
    return self;
}

Object* Object::FindChild(std::string_view name, bool recursive) const {
    const SceneLock lock;
    for (size_t i = m_aChildren.GetCount(); i-- > 0;) {
        if (m_aChildren[i]->m_strName == name) return m_aChildren[i].get();
    }
    if (!recursive) return nullptr;
    for (const auto& child : m_aChildren) {
        if (Object* const found = child->FindChild(name, true)) return found;
    }
    return nullptr;
}

Object* Object::GetOrCreateChild(const String& typeName, const String& name) {
    const SceneLock lock;
    if (Object* const existing = FindChild(name, false)) return existing;
    std::unique_ptr<Object> child = m_pCore ? m_pCore->GetScene()->CreateObject(typeName) : nullptr;
    if (child) child->SetName(name);
    return AddChild(std::move(child));
}

Script* Object::GetOrCreateScript(const String& typeName) {
    const SceneLock lock;
    for (size_t i = m_aScripts.GetCount(); i-- > 0;) {
        if (typeName == m_aScripts[i]->GetTypeName()) return m_aScripts[i].get();
    }
    std::unique_ptr<Script> script = Script::Create(typeName);
    if (!script) return nullptr;
    script->m_pOwner = this;
    return m_aScripts.Add(std::move(script)).get();
}

// The hooks under `visit` may change the list and delete objects. False when they deleted this one.
template <class Visit>
bool Object::_ForEachChild(Visit visit) {
    if (m_aChildren.IsEmpty()) return true;
    const GUtWeak<Object> self = this;
    for (size_t i = 0; i < m_aChildren.GetCount();) {
        Object* const child = m_aChildren[i].get();
        visit(*child);
        if (!self) return false;
        // Otherwise the list has moved up, and this place holds one that is still to be visited.
        if (i < m_aChildren.GetCount() && m_aChildren[i].get() == child) ++i;
    }
    return true;
}

// False when a hook deleted this object.
bool Object::_RunHook(void (Object::*own)(), void (Script::*scripts)(), Script::Hook hook,
                      const GUtWeak<Object>& self) {
    (this->*own)();
    if (!self) return false;
    for (size_t i = m_aScripts.GetCount(); self && i-- > 0 && i < m_aScripts.GetCount();) {
        Script& script = *m_aScripts[i];
        if ((script.m_uSkipMask & hook) == 0) (script.*scripts)();
    }
    return self;
}

void Object::UpdateTree(const Vector3f& parentPosition, const Quaternion& parentRotation, float parentScale,
                        bool parentChanged) {
    const SceneLock lock;
    if (!IsActive()) return;
    const GUtWeak<Object> self = this;
    if (parentChanged) SetChanged();

    if (!_RunHook(&Object::Animate, &Script::Animate, Script::kAnimate, self)) return;
    if (m_bChanged) {
        m_vAbsolutePosition = parentPosition + m_vRelativePosition * parentScale * parentRotation;
        m_qAbsoluteRotation = parentRotation * m_qRelativeRotation;
        m_fAbsoluteScale = m_fRelativeScale * parentScale;
    }
    if (!_RunHook(&Object::Update, &Script::Update, Script::kUpdate, self)) return;

    // Copies, since a child's hook may take the child elsewhere and delete this object.
    const Vector3f position = m_vAbsolutePosition;
    const Quaternion rotation = m_qAbsoluteRotation;
    if (!_ForEachChild([&](Object& child) { child.UpdateTree(position, rotation, m_fAbsoluteScale, m_bChanged); }))
        return;
    if (_RunHook(&Object::PostUpdate, &Script::PostUpdate, Script::kPostUpdate, self)) m_bChanged = false;
}

void Object::CullTree(CullContext& context, bool parentVisible, bool enqueue) {
    const SceneLock lock;
    if (!IsActive()) return;
    if (m_bOverridesCull) {
        parentVisible = Cull(context, parentVisible, enqueue);
        // What has nothing to show only hands its parent's visibility on.
        SetFlag(kVisible, parentVisible && m_bOverridesCull);
    }
    _ForEachChild([&](Object& child) { child.CullTree(context, parentVisible, enqueue); });
}

Object* Object::PickObject(const Vector3f& point) {
    Object* hit = nullptr;
    float bestDistance = kNothingPicked;
    PickTree(point, hit, bestDistance);
    return hit;
}

void Object::PickTree(const Vector3f& point, Object*& hit, float& bestDistance) {
    const SceneLock lock;
    if (!IsActive()) return;
    if (IsVisible() && GetFlag(kPickable)) Pick(point, hit, bestDistance);
    _ForEachChild([&](Object& child) { child.PickTree(point, hit, bestDistance); });
}

bool Object::SaveTree(TreeNode& parentNode) const {
    const SceneLock lock;
    if (!m_bSerializable) return false;
    TreeNode& node = parentNode.AddChild(GetClassID(), m_strName);
    node.AddChildFloat3("Position", m_vRelativePosition);
    node.AddChildFloat4("Rotation", m_qRelativeRotation);
    node.AddChildFloat("Scale", m_fRelativeScale);
    Save(node);
    for (const auto& script : m_aScripts) script->Save(node.AddChild("Script", script->GetTypeName()));
    for (const auto& child : m_aChildren) child->SaveTree(node);
    return true;
}

bool Object::LoadTree(const TreeNode& node) {
    const SceneLock lock;
    for (const TreeNode& entry : node.Children()) {
        if (_LoadBaseKey(entry) || Load(entry)) continue;
        if (Object* const child = GetOrCreateChild(entry.GetName(), entry.GetValue().ToString()))
            child->LoadTree(entry);
    }
    return true;
}

bool Object::_LoadBaseKey(const TreeNode& entry) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    Vector3f vector;
    value.GetVector3f(vector);
    if (key == "Serializable") {
        value.GetBool(m_bSerializable);
    } else if (key == "Position") {
        m_bChanged |= value.GetVector3f(m_vRelativePosition);
    } else if (key == "Rotation") {
        // Only the four numbers of a quaternion: three are no direction here.
        if (value.IsFloat4()) m_bChanged |= value.GetQuaternion(m_qRelativeRotation);
    } else if (key == "Scale") {
        m_bChanged |= value.GetFloat(m_fRelativeScale);
    } else if (key == "RotTarget") {
        SetRelativeRotation(Quaternion::FromDirection(vector - m_vRelativePosition));
    } else if (key == "RotEuler") {
        SetRelativeRotation(Quaternion::FromEuler(vector));
    } else if (key == "Script") {
        if (Script* const script = GetOrCreateScript(value.ToString())) script->Load(entry);
    } else {
        return false;
    }
    return true;
}

}  // namespace X7
