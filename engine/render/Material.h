// A material as the graphics manager keeps it, with its "Material" node.
#pragma once

#include <atomic>
#include <mutex>

#include "engine/render/IMaterial.h"

namespace X7 {

class IGraphicsManager;

class Material : public IMaterial {
public:
    Material(std::string_view name, IGraphicsManager& manager) : m_strName(name), m_manager(manager) {}

    const String& GetName() const override { return m_strName; }

    Surface GetSurface() const override;
    void SetSurface(const Surface& surface) override;
    Color4f GetColor() const override { return GetSurface().diffuse; }
    void SetColor(const Color4f& color) override;

    uint32_t GetTechniqueMask() const override;
    std::vector<RenderMethod> GetMethods() const override;
    std::optional<RenderMethod> GetMethod(const ITechnique* technique) const override;
    void SetMethod(const RenderMethod& method) override;

    ITexture* GetFirstTexture() const override;
    bool SetFirstTexture(ITexture* texture) override;
    bool UsesTexture(const ITexture* texture) const override;

    void Reset() override;

    bool IsSerializable() const override { return m_bSerializable; }
    void SetSerializable(bool serializable) override { m_bSerializable = serializable; }
    bool Load(const TreeNode& node, bool force = true) override;
    bool Save(TreeNode& parent) const override;

private:
    const String m_strName;
    IGraphicsManager& m_manager;
    std::atomic<bool> m_bSerializable = false;

    mutable std::mutex m_lock;
    Surface m_surface;
    std::vector<RenderMethod> m_methods;
};

}  // namespace X7
