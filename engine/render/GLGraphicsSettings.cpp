// The "Graphics" node. None of this touches GL, so loader threads may run it.

#include <algorithm>

#include "engine/basic/TreeNode.h"
#include "engine/render/GLGraphics.h"
#include "engine/render/Material.h"
#include "engine/render/Technique.h"

namespace X7 {
namespace {

constexpr const char* kSkyboxSuffixes[] = {"_front", "_right", "_back", "_left", "_top", "_bottom"};

}  // namespace

GLGraphics::Settings GLGraphics::_GetSettings() const {
    const std::lock_guard lock(m_settingsLock);
    return m_settings;
}

bool GLGraphics::Load(const TreeNode& node, bool force) {
    bool serializable = true;
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        const String name = child.GetValue().ToString();
        if (key == "Serializable") {
            child.GetValue().GetBool(serializable);
        } else if (key == "Technique") {
            if (auto* technique = static_cast<Technique*>(GetTechnique(name))) technique->Load(child, serializable);
        } else if (key == "Material") {
            IMaterial* material = GetMaterial(name);
            if (material && material->Load(child, force)) material->SetSerializable(serializable);
        } else if (key == "Skybox") {
            _LoadSkybox(name);
        } else {
            _LoadSetting(child);
        }
    }
    return true;
}

void GLGraphics::_LoadSetting(const TreeNode& node) {
    const String& key = node.GetName();
    const TreeValue& value = node.GetValue();
    const std::lock_guard lock(m_settingsLock);
    if (key == "Default AF" || key == "Anisotropic Filter") value.GetInt(m_settings.anisotropy);
    if (key == "Thickness") value.GetFloat(m_settings.thickness);
    if (key == "Background Color") value.GetColor4f(m_settings.background);
    if (key == "Fog Range") value.GetVector2f(m_settings.fogRange);
    m_settings.anisotropy = std::max(1, m_settings.anisotropy);
    m_settings.thickness = std::max(1.0f, m_settings.thickness);
}

void GLGraphics::_LoadSkybox(const String& name) {
    std::array<ITexture*, kSkyboxSides> sides{};
    for (size_t i = 0; i < kSkyboxSides && name.IsNotEmpty(); ++i) sides[i] = GetTexture(name + kSkyboxSuffixes[i]);
    const std::lock_guard lock(m_settingsLock);
    m_settings.skybox = sides;
    m_strSkybox = name;
}

bool GLGraphics::Save(TreeNode& parent) const {
    const std::scoped_lock lock(m_settingsLock);
    TreeNode& node = parent.AddChild("Graphics");
    node.AddChildInt("Default AF", m_settings.anisotropy);
    node.AddChildFloat("Thickness", m_settings.thickness);
    node.AddChildFloat4("Background Color", m_settings.background);
    node.AddChildFloat2("Fog Range", m_settings.fogRange);
    if (m_strSkybox.IsNotEmpty()) node.AddChild("Skybox", m_strSkybox);

    const auto saveAll = [&node](const auto& resources) {
        const std::lock_guard resourcesLock(resources);
        for (const auto& resource : resources) resource->Save(node);
    };
    saveAll(m_techniques);
    saveAll(m_materials);
    return true;
}

}  // namespace X7
