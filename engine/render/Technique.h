// A technique as the graphics manager keeps it, with its presets and its "Technique" node.
#pragma once

#include <mutex>

#include "engine/render/ITechnique.h"

namespace X7 {

class TreeNode;

class Technique : public ITechnique {
public:
    // A well-known name starts with its preset states, any other with those of "Opaque".
    Technique(std::string_view name, uint32_t mask);

    const String& GetName() const override { return m_strName; }
    uint32_t GetMask() const override { return m_uMask; }
    States GetStates() const override;
    void SetStates(const States& states) override;

    // Keys that the node lacks keep their values.
    void Load(const TreeNode& node, bool serializable);
    // Appends a "Technique" node, if a serializable one was loaded.
    void Save(TreeNode& parent) const;

private:
    const String m_strName;
    const uint32_t m_uMask;
    mutable std::mutex m_lock;
    States m_states;
    bool m_bSerializable = false;
};

}  // namespace X7
