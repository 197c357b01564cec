// The lights of a scene. Each keeps the values that files and scripts set, and derives from them the record that the
// graphics device reads. A light shines along its forward axis, or from its position.
#pragma once

#include <optional>

#include "engine/render/ILight.h"
#include "engine/scene/Object.h"

namespace X7 {

// What both kinds share.
class Light : public Object {
    X7_OBJECT_CLASS("Light", Object)

    struct Params : ILight {
        Type GetType() const override { return attenuation ? Type::Point : Type::Directional; }
        Color4f GetAmbient() const override { return ambient; }
        Color4f GetDiffuse() const override { return diffuse; }
        Color4f GetSpecular() const override { return specular; }
        Vector3f GetPosition() const override { return position; }
        Vector3f GetDirection() const override { return direction; }
        const Vector3f* GetAttenuation() const override { return attenuation ? &*attenuation : nullptr; }
        const Spot* GetSpot() const override { return nullptr; }

        Vector3f position;
        Vector3f direction;
        Color4f ambient;
        Color4f diffuse;
        Color4f specular;
        std::optional<Vector3f> attenuation;
    };

    const Color3f& GetAmbient() const { return m_ambient; }
    const Color3f& GetDiffuse() const { return m_diffuse; }
    const Color3f& GetSpecular() const { return m_specular; }
    float GetBrightness() const { return m_fBrightness; }
    void SetAmbient(const Color3f& color);
    void SetDiffuse(const Color3f& color);
    void SetSpecular(const Color3f& color);
    void SetBrightness(float brightness);
    const ILight& GetParams() const { return m_params; }

    void Update() override { _DeriveParams(); }
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

protected:
    Light() = default;

    virtual void _DeriveParams();
    // A specular colour alone does not count.
    bool _IsShining() const;

    Params m_params;

private:
    Color3f m_ambient;
    Color3f m_diffuse{1, 1, 1};
    Color3f m_specular{1, 1, 1};
    float m_fBrightness = 1.0f;
};

class DirectionalLight final : public Light {
    X7_OBJECT_CLASS("Directional Light", Light)

    DirectionalLight() { _DeriveParams(); }

    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
};

class PointLight final : public Light {
    X7_OBJECT_CLASS("Point Light", Light)

    PointLight() { _DeriveParams(); }

    // Where the light has faded to nothing, before the absolute scale.
    float GetRange() const { return m_fRange; }
    void SetRange(float range);
    // The exponent of that fade; at least 1.
    float GetPower() const { return m_fPower; }
    void SetPower(float power);

    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

private:
    void _DeriveParams() override;

    float m_fRange = 10.0f;
    float m_fPower = 2.0f;
};

}  // namespace X7
