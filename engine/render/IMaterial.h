// The look of a surface: its colours, and a rendering method for each technique that it is drawn in. The graphics
// manager owns it. Any thread may use it, which is why methods are handed out as copies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/basic/Color.h"
#include "engine/basic/String.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class IShader;
class ITechnique;
class ITexture;
class TreeNode;

struct RenderMethod {
    static constexpr int kTextureUnits = 4;

    ITechnique* technique = nullptr;
    IShader* shader = nullptr;  // null for the device's fixed shading
    std::array<ITexture*, kTextureUnits> textures{};
};

class IMaterial : public GUtWeakTarget {
public:
    struct Surface {
        Color4f diffuse{1, 1, 1, 1};
        Color4f specular{0, 0, 0, 1};
        float shininess = 32;
        float glow = 0;  // the share of the diffuse colour that shows without any light
        float alphaThreshold = 0;
    };

    virtual ~IMaterial() = default;

    virtual const String& GetName() const = 0;

    virtual Surface GetSurface() const = 0;
    virtual void SetSurface(const Surface& surface) = 0;
    // The diffuse colour.
    virtual Color4f GetColor() const = 0;
    virtual void SetColor(const Color4f& color) = 0;

    // The masks of the techniques that it has methods for.
    virtual uint32_t GetTechniqueMask() const = 0;
    virtual std::vector<RenderMethod> GetMethods() const = 0;
    virtual std::optional<RenderMethod> GetMethod(const ITechnique* technique) const = 0;
    // Replaces the method of the same technique, or adds it.
    virtual void SetMethod(const RenderMethod& method) = 0;

    // Unit 0 of the first method. Setting it fails when there is no method.
    virtual ITexture* GetFirstTexture() const = 0;
    virtual bool SetFirstTexture(ITexture* texture) = 0;
    virtual bool UsesTexture(const ITexture* texture) const = 0;

    // Back to the default surface, without methods.
    virtual void Reset() = 0;

    virtual bool IsSerializable() const = 0;
    virtual void SetSerializable(bool serializable) = 0;
    // Takes the children of a "Material" node and keeps its own name. Without `force`, a material that already has
    // methods stays as it is.
    virtual bool Load(const TreeNode& node, bool force = true) = 0;
    // Appends a "Material" node, unless it is not serializable.
    virtual bool Save(TreeNode& parent) const = 0;
};

}  // namespace X7
