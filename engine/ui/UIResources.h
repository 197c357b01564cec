// What layouts refer to by name: skins, sound sets and styles, with the defaults that go with them.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/basic/TreeNode.h"
#include "engine/ui/UISkin.h"

namespace X7 {

struct UIResources {
    // A sound set or a style is kept as the node that defined it.
    struct Definition {
        TreeNode node;
        bool serializable = true;
    };

    std::unordered_map<String, std::unique_ptr<UISkin>> m_skins;
    std::unordered_map<String, Definition> m_soundSets;
    std::unordered_map<String, Definition> m_styles;
    // The files that "LoadSkin" and "LoadSound" have read.
    std::unordered_set<String> m_includedFiles;

    String m_strDefaultSkin;
    String m_strDefaultFont = "Global 15";
    float m_fTooltipDelay = 0.5f;

    void Keys(UIKeys& keys);
    void Save(TreeNode& node);
};

}  // namespace X7
