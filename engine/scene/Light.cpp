#include "engine/scene/Light.h"

#include "engine/basic/TreeNode.h"
#include "engine/scene/CullContext.h"

namespace X7 {
namespace {

constexpr float kLeastReach = 0.0001f;
constexpr float kLeastPower = 1.0f;

}  // namespace

void Light::SetAmbient(const Color3f& color) {
    m_ambient = color;
    _DeriveParams();
}

void Light::SetDiffuse(const Color3f& color) {
    m_diffuse = color;
    _DeriveParams();
}

void Light::SetSpecular(const Color3f& color) {
    m_specular = color;
    _DeriveParams();
}

void Light::SetBrightness(float brightness) {
    m_fBrightness = brightness;
    _DeriveParams();
}

void Light::_DeriveParams() {
    m_params.position = GetAbsolutePosition();
    m_params.direction = GetAbsoluteRotation().GetForward();
    m_params.ambient = {m_ambient * m_fBrightness, m_fBrightness};
    m_params.diffuse = {m_diffuse * m_fBrightness, 1.0f};
    m_params.specular = {m_specular * m_fBrightness, 1.0f};
}

bool Light::_IsShining() const {
    return m_params.diffuse.GetColor3f() != Color3f() || m_params.ambient.GetColor3f() != Color3f();
}

void Light::Save(TreeNode& node) const {
    node.AddChildFloat3("Ambient", m_ambient);
    node.AddChildFloat3("Diffuse", m_diffuse);
    node.AddChildFloat3("Specular", m_specular);
    node.AddChildFloat("Brightness", m_fBrightness);
}

bool Light::Load(const TreeNode& entry) {
    const String& key = entry.GetName();
    const TreeValue& value = entry.GetValue();
    const bool read =
        (key == "Ambient" && value.GetColor3f(m_ambient)) || (key == "Diffuse" && value.GetColor3f(m_diffuse)) ||
        (key == "Specular" && value.GetColor3f(m_specular)) || (key == "Brightness" && value.GetFloat(m_fBrightness));
    if (read) _DeriveParams();
    return read;
}

bool DirectionalLight::Cull(CullContext& context, bool, bool enqueue) {
    if (!_IsShining()) return false;
    if (enqueue) context.AddLight(*this, m_params);
    return true;
}

void PointLight::SetRange(float range) {
    m_fRange = range;
    _DeriveParams();
}

void PointLight::SetPower(float power) {
    m_fPower = std::max(kLeastPower, power);
    _DeriveParams();
}

void PointLight::_DeriveParams() {
    Light::_DeriveParams();
    const float reach = m_fRange * GetAbsoluteScale();
    m_params.diffuse.a = reach;
    m_params.specular.a = m_fPower;
    m_params.attenuation = Vector3f(reach, m_fPower, 0.0f);
}

bool PointLight::Cull(CullContext& context, bool parentVisible, bool) {
    const float reach = m_fRange * GetAbsoluteScale();
    const bool visible = parentVisible && _IsShining() && reach > kLeastReach &&
                         context.GetFrustum().ContainsSphere(GetAbsolutePosition(), reach);
    if (visible) context.AddLight(*this, m_params);
    return visible;
}

void PointLight::Save(TreeNode& node) const {
    Light::Save(node);
    node.AddChildFloat("Range", m_fRange);
    node.AddChildFloat("Power", m_fPower);
}

bool PointLight::Load(const TreeNode& entry) {
    float number = 0.0f;
    if (entry.GetName() == "Range" && entry.GetValue().GetFloat(number)) {
        SetRange(number);
    } else if (entry.GetName() == "Power" && entry.GetValue().GetFloat(number)) {
        SetPower(number);
    } else {
        return Light::Load(entry);
    }
    return true;
}

}  // namespace X7
