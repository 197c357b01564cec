#include "engine/ui/UIResources.h"

#include "engine/ui/UIKeys.h"

namespace X7 {

namespace {

constexpr float kLongestTooltipDelay = 3600;

}  // namespace

void UIResources::Keys(UIKeys& keys) {
    keys("Default Skin", m_strDefaultSkin);
    keys("Default Font", m_strDefaultFont);
    keys("Tooltip Delay", m_fTooltipDelay, 0, kLongestTooltipDelay);
}

void UIResources::Save(TreeNode& node) {
    UIKeys keys = UIKeys::Writing(node);
    Keys(keys);
    for (const auto& [name, skin] : m_skins) {
        if (skin->IsSerializable()) skin->Save(node);
    }
    for (const auto* definitions : {&m_soundSets, &m_styles}) {
        for (const auto& [name, definition] : *definitions) {
            if (definition.serializable) node.AddChild(name) = definition.node;
        }
    }
}

}  // namespace X7
