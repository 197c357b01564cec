#include "client/scene/CtSceneObject.h"

#include "client/scene/CtSceneNode.h"
#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphics.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/Core.h"
#include "engine/scene/Model.h"
#include "engine/scene/ModelInstance.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

uint32_t NextSerial() {
    static uint32_t last = 0;
    return ++last;
}

ModelInstance* GetOrCreateNode(Object* root, const String& name, bool isFacets) {
    if (!root) return nullptr;
    if (isFacets) return ObjectCast<Facets>(root->GetOrCreateChild(Facets::kClassID, name));
    return ObjectCast<ModelInstance>(root->GetOrCreateChild(ModelInstance::kClassID, name));
}

// A model or a material, by way of its saved form. False when it has none.
template <class Resource>
bool CopyResource(Resource& original, Resource& copy) {
    const bool wasSerializable = original.IsSerializable();
    TreeNode saved;
    original.SetSerializable(true);
    original.Save(saved);
    original.SetSerializable(wasSerializable);
    return saved.HasChildren() && copy.Load(saved.GetChild(0), true);
}

bool FillModel(Model& copy, const String& name) {
    Model* const original = gCore->GetModel(name, false);
    if (!original) return copy.LoadFile(name);
    // One that a scene file made from the template of its own name, or limb by limb, saves nothing.
    return CopyResource(*original, copy) || copy.SetTemplate(original);
}

// Gives the first limb a copy of its material, under the model's name.
IMaterial* CopyFirstMaterial(Model& model) {
    Limb* const limb = model.GetLimbs().HasItems() ? model.GetLimbs()[0].get() : nullptr;
    if (!limb || !limb->GetMaterial()) return nullptr;
    IMaterial* const copy = gCore->GetGraphics()->GetMaterial(model.GetName());
    CopyResource(*limb->GetMaterial(), *copy);
    limb->SetMaterial(copy);
    return copy;
}

}  // namespace

CtSceneObject::CtSceneObject(Object* root, const String& name, bool isFacets)
    : m_uSerial(NextSerial()), m_pNode(GetOrCreateNode(root, name, isFacets)) {
    if (m_pNode) m_pNode->SetFlag(Object::kPickable, true);
}

CtSceneObject::~CtSceneObject() {
    if (m_pNode) m_pNode->Unlink();
    DeleteCopies();
}

Model* CtSceneObject::GetModel() const {
    return m_pNode ? m_pNode->GetModel() : nullptr;
}

void CtSceneObject::Attach(const CtSceneNode& parent) {
    if (m_pNode) m_pNode->SetParent(parent.GetNode());
}

bool CtSceneObject::SetRes(const String& name) {
    if (!m_pNode || name.IsEmpty()) return false;
    const SceneLock lock;
    Model* const copy = gCore->GetModel(String::Formatted("%s-%d", name.c_str(), m_uSerial));
    if (copy == m_pModel) return true;
    if (!FillModel(*copy, name)) {
        gCore->DeleteModel(copy);
        return false;
    }
    // The original may be this object's present model, so that goes last.
    IMaterial* const material = CopyFirstMaterial(*copy);
    m_pNode->SetModel(copy);
    DeleteCopies();
    m_pModel = copy;
    m_pMaterial = material;
    return true;
}

void CtSceneObject::DeleteCopies() {
    if (m_pModel) gCore->DeleteModel(m_pModel);
    if (m_pMaterial && gCore) gCore->GetGraphics()->DeleteMaterial(m_pMaterial);
}

bool CtSceneObject::SetTexture(const String& name) {
    if (!m_pNode || !m_pMaterial) return false;
    ITexture* const texture = gCore->GetGraphics()->GetTexture(name);
    if (!texture) {
        debug_out.Error("CtSceneObject::SetTexture error", "Create Textrue %s error", name.c_str());
        return false;
    }
    m_pMaterial->SetFirstTexture(texture);
    return true;
}

Color4f CtSceneObject::GetColor() const {
    return m_pMaterial ? m_pMaterial->GetColor() : Color4f();
}

void CtSceneObject::SetColor(float r, float g, float b, float a) {
    if (m_pMaterial) m_pMaterial->SetColor({r, g, b, a});
}

Color4f CtSceneObject::GetSpecular() const {
    return m_pMaterial ? m_pMaterial->GetSurface().specular : Color4f();
}

void CtSceneObject::SetSpecular(const Color4f& color) {
    if (!m_pMaterial) return;
    IMaterial::Surface surface = m_pMaterial->GetSurface();
    surface.specular = color;
    m_pMaterial->SetSurface(surface);
}

float CtSceneObject::GetGlow() const {
    return m_pMaterial ? m_pMaterial->GetSurface().glow : 0.0f;
}

void CtSceneObject::SetGlow(float glow) {
    if (!m_pMaterial) return;
    IMaterial::Surface surface = m_pMaterial->GetSurface();
    surface.glow = glow;
    m_pMaterial->SetSurface(surface);
}

void CtSceneObject::SetOffset(float offset) {
    if (Facets* facets = ObjectCast<Facets>(m_pNode.Get())) facets->SetPickOffset(offset);
}

Vector3f CtSceneObject::GetPosition() const {
    return m_pNode ? m_pNode->GetAbsolutePosition() : Vector3f();
}

void CtSceneObject::SetPosition(float x, float y, float z) {
    if (m_pNode) m_pNode->SetRelativePosition({x, y, z});
}

Vector3f CtSceneObject::GetRotation() const {
    const Quaternion rotation = m_pNode ? m_pNode->GetRelativeRotation() : Quaternion();
    return {rotation.x, rotation.y, rotation.z};
}

void CtSceneObject::SetRotation(float x, float y, float z) {
    if (m_pNode) m_pNode->SetRelativeRotation(Quaternion::FromEuler(x, y, z));
}

float CtSceneObject::GetScale() const {
    return m_pNode ? m_pNode->GetRelativeScale() : 0.0f;
}

void CtSceneObject::SetScale(float scale) {
    if (m_pNode) m_pNode->SetRelativeScale(scale);
}

}  // namespace X7
