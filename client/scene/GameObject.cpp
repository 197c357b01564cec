#include "client/scene/GameObject.h"

#include "engine/scene/Animatable.h"
#include "engine/scene/Text.h"

namespace X7 {
namespace {

void Split(const Vector3f& vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

}  // namespace

GameObject::GameObject(Object& scene, int32_t id, int32_t type)
    : m_iID(id),
      m_iType(type),
      m_node(scene, std::to_string(id)),
      m_object(m_node.GetNode(), std::to_string(id), type == OBJECT_GAME) {}

void GameObject::SetOffset(float offset) {
    m_fOffset = offset;
    if (m_iType == OBJECT_GAME) m_object.SetOffset(offset);
}

void GameObject::GetColor(float& r, float& g, float& b, float& a) const {
    const Color4f color = m_object.GetColor();
    Split(color.GetColor3f().ToVector(), r, g, b);
    if (m_object.GetMaterial()) a = color.a;
}

void GameObject::GetPosition(float& x, float& y, float& z) const {
    Split(GetPosition(), x, y, z);
}

void GameObject::GetRotation(float& x, float& y, float& z) const {
    Split(GetRotation(), x, y, z);
}

Text* GameObject::GetText(const String& name, bool create) const {
    Animatable* const node = GetNativeObject();
    if (!node) return nullptr;
    return ObjectCast<Text>(create ? node->GetOrCreateChild(Text::kClassID, name) : node->FindChild(name));
}

bool GameObject::SetText(const String& name, const String& text) {
    Text* const node = GetText(name, false);
    if (node) node->SetText(text);
    return node != nullptr;
}

}  // namespace X7
