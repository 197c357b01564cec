#include "engine/render/Material.h"

#include <algorithm>

#include "engine/basic/TreeNode.h"
#include "engine/render/IGraphicsManager.h"
#include "engine/render/IShader.h"
#include "engine/render/ITechnique.h"
#include "engine/render/ITexture.h"

namespace X7 {
namespace {

constexpr const char* kTextureKeys[RenderMethod::kTextureUnits] = {"Texture", "Texture 1", "Texture 2", "Texture 3"};

void Put(std::vector<RenderMethod>& methods, const RenderMethod& method) {
    if (!method.technique) return;
    const auto same = std::ranges::find(methods, method.technique, &RenderMethod::technique);
    (same == methods.end() ? methods.emplace_back() : *same) = method;
}

RenderMethod ReadMethod(const TreeNode& node, IGraphicsManager& manager) {
    RenderMethod method{manager.GetTechnique(node.GetValue().ToString())};
    for (const TreeNode& child : node.Children()) {
        const String name = child.GetValue().ToString();
        if (child.GetName() == "Shader") method.shader = manager.GetShader(name);
        for (int unit = 0; unit < RenderMethod::kTextureUnits; ++unit) {
            if (child.GetName() == kTextureKeys[unit]) method.textures[unit] = manager.GetTexture(name);
        }
    }
    return method;
}

void WriteMethod(TreeNode& parent, const RenderMethod& method) {
    TreeNode& node = parent.AddChild("Technique", method.technique->GetName());
    if (method.shader) node.AddChild("Shader", method.shader->GetName());
    for (int unit = 0; unit < RenderMethod::kTextureUnits; ++unit) {
        if (method.textures[unit]) node.AddChild(kTextureKeys[unit], method.textures[unit]->GetName());
    }
}

}  // namespace

IMaterial::Surface Material::GetSurface() const {
    const std::lock_guard lock(m_lock);
    return m_surface;
}

void Material::SetSurface(const Surface& surface) {
    const std::lock_guard lock(m_lock);
    m_surface = surface;
}

void Material::SetColor(const Color4f& color) {
    const std::lock_guard lock(m_lock);
    m_surface.diffuse = color;
}

uint32_t Material::GetTechniqueMask() const {
    const std::lock_guard lock(m_lock);
    uint32_t mask = 0;
    for (const RenderMethod& method : m_methods) mask |= method.technique->GetMask();
    return mask;
}

std::vector<RenderMethod> Material::GetMethods() const {
    const std::lock_guard lock(m_lock);
    return m_methods;
}

std::optional<RenderMethod> Material::GetMethod(const ITechnique* technique) const {
    const std::lock_guard lock(m_lock);
    for (const RenderMethod& method : m_methods) {
        if (method.technique == technique) return method;
    }
    return std::nullopt;
}

void Material::SetMethod(const RenderMethod& method) {
    const std::lock_guard lock(m_lock);
    Put(m_methods, method);
}

ITexture* Material::GetFirstTexture() const {
    const std::lock_guard lock(m_lock);
    return m_methods.empty() ? nullptr : m_methods[0].textures[0];
}

bool Material::SetFirstTexture(ITexture* texture) {
    const std::lock_guard lock(m_lock);
    if (!m_methods.empty()) m_methods[0].textures[0] = texture;
    return !m_methods.empty();
}

bool Material::UsesTexture(const ITexture* texture) const {
    const std::lock_guard lock(m_lock);
    for (const RenderMethod& method : m_methods) {
        if (texture && std::ranges::count(method.textures, texture) > 0) return true;
    }
    return false;
}

void Material::Reset() {
    const std::lock_guard lock(m_lock);
    m_surface = {};
    m_methods.clear();
}

// The images are read outside the lock, so that the main thread goes on drawing with the old look meanwhile.
bool Material::Load(const TreeNode& node, bool force) {
    if (!force && GetTechniqueMask() != 0) return true;

    Surface surface;
    std::vector<RenderMethod> methods;
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        const TreeValue& value = child.GetValue();
        if (key == "Diffuse") value.GetColor4f(surface.diffuse);
        if (key == "Specular") value.GetColor4f(surface.specular);
        if (key == "Shininess") value.GetFloat(surface.shininess);
        if (key == "Glow") value.GetFloat(surface.glow);
        if (key == "ADT") value.GetFloat(surface.alphaThreshold);
        if (key == "Technique") Put(methods, ReadMethod(child, m_manager));
    }
    const std::lock_guard lock(m_lock);
    m_surface = surface;
    m_methods = std::move(methods);
    return true;
}

bool Material::Save(TreeNode& parent) const {
    if (!m_bSerializable) return false;
    const std::lock_guard lock(m_lock);
    TreeNode& node = parent.AddChild("Material", m_strName);
    node.AddChildFloat4("Diffuse", m_surface.diffuse);
    node.AddChildFloat4("Specular", m_surface.specular);
    node.AddChildFloat("Shininess", m_surface.shininess);
    node.AddChildFloat("Glow", m_surface.glow);
    node.AddChildFloat("ADT", m_surface.alphaThreshold);
    for (const RenderMethod& method : m_methods) WriteMethod(node, method);
    return true;
}

}  // namespace X7
