#include "engine/render/Technique.h"

#include <span>

#include "engine/basic/TreeNode.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {
namespace {

using States = ITechnique::States;

constexpr States Unlit(Blending blending, bool depthTest) {
    return {.lighting = false,
            .fog = false,
            .depthTest = depthTest,
            .depthWrite = false,
            .blending = blending,
            .culling = Culling::None,
            .sorting = Sorting::BackToFront};
}

constexpr std::pair<const char*, States> kPresets[] = {
    {"Transparent", {.depthWrite = false, .blending = Blending::Alpha, .sorting = Sorting::BackToFront}},
    {"Particle", Unlit(Blending::Alpha, true)},
    {"Glow", Unlit(Blending::Add, true)},
    {"Glare", Unlit(Blending::Add, false)},
    {"Depth", {.lighting = false, .fog = false, .colorWrite = false}},
};

constexpr std::pair<const char*, bool States::*> kSwitches[] = {
    {"Lighting", &States::lighting},      {"Fog", &States::fog},
    {"Depth Test", &States::depthTest},   {"Depth Write", &States::depthWrite},
    {"Color Write", &States::colorWrite}, {"Alpha Test", &States::alphaTest},
};

// In the order of their enumerations.
constexpr const char* kBlendingNames[] = {"None", "Alpha", "Add", "Subtract", "Modulate"};
constexpr const char* kCullingNames[] = {"None", "Back", "Front"};
constexpr const char* kSortingNames[] = {"None", "Front to Back", "Back to Front"};

template <class Enum>
void ReadChoice(const TreeNode& node, std::span<const char* const> names, Enum& choice) {
    const String text = node.GetValue().ToString();
    for (size_t i = 0; i < names.size(); ++i) {
        if (text != names[i]) continue;
        choice = static_cast<Enum>(i);
        return;
    }
    debug_out.Error("Technique::Load() Error!", "\"%s\" cannot be \"%s\"", node.GetName().c_str(), text.c_str());
}

}  // namespace

Technique::Technique(std::string_view name, uint32_t mask) : m_strName(name), m_uMask(mask) {
    for (const auto& [presetName, states] : kPresets) {
        if (m_strName == presetName) m_states = states;
    }
}

States Technique::GetStates() const {
    const std::lock_guard lock(m_lock);
    return m_states;
}

void Technique::SetStates(const States& states) {
    const std::lock_guard lock(m_lock);
    m_states = states;
}

void Technique::Load(const TreeNode& node, bool serializable) {
    const std::lock_guard lock(m_lock);
    m_bSerializable = serializable;
    for (const TreeNode& child : node.Children()) {
        const String& key = child.GetName();
        for (const auto& [name, member] : kSwitches) {
            if (key == name) child.GetValue().GetBool(m_states.*member);
        }
        if (key == "Blending") ReadChoice(child, kBlendingNames, m_states.blending);
        if (key == "Culling") ReadChoice(child, kCullingNames, m_states.culling);
        if (key == "Sorting") ReadChoice(child, kSortingNames, m_states.sorting);
    }
}

void Technique::Save(TreeNode& parent) const {
    const std::lock_guard lock(m_lock);
    if (!m_bSerializable) return;
    TreeNode& node = parent.AddChild("Technique", m_strName);
    for (const auto& [name, member] : kSwitches) node.AddChildBool(name, m_states.*member);
    node.AddChild("Blending", kBlendingNames[static_cast<int>(m_states.blending)]);
    node.AddChild("Culling", kCullingNames[static_cast<int>(m_states.culling)]);
    node.AddChild("Sorting", kSortingNames[static_cast<int>(m_states.sorting)]);
}

}  // namespace X7
